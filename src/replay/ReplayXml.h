#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "replay/FullReplayData.h"

// The XML form of a replay file: one element per field, named like it and in field order; null fields
// left out, empty lists as empty elements, list items named by their type, vectors and rotations by their
// components, floats in their shortest exact form, enumerations by name.
class ReplayXml {
public:
    // What a file may hold: beyond any of these it is no replay.
    static constexpr int MAX_FRAMES = 901;
    static constexpr int MAX_EVENTS = 100;
    static constexpr int MAX_BODIES = 64;  // in a frame's three lists together
    static constexpr int MAX_LOOKS = 64;   // per look list
    static constexpr int MAX_TEXT = 256;   // bytes of a name or a sound

    // UTF-8 text with its declaration, no indentation.
    static std::string write(const FullReplayData& replay);
    // Null, with the reason in error, for text that is not a replay file's: not XML, another root, or
    // beyond the bounds. A byte-order mark is fine. The records are made as the text is scanned (no
    // tree of it is built), and the scan stops at the first fault.
    static std::optional<FullReplayData> read(std::string_view text, std::string& error);

    // The shortest text that reads back to the same float.
    static std::string floatText(float value);
    // Decimal or exponent form, "." for the point, surrounding blanks allowed; null for anything else
    // and for what is not a finite float.
    static std::optional<float> parseFloat(std::string_view text);
};
