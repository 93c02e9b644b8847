#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "career/K4RGlobalStatusVO.h"
#include "career/K4RHistroyVO.h"
#include "career/RecordLimits.h"

// The save code's serialisation helpers: a binary pair for the career slot files and an XML pair for
// the season history. Both decoders treat their input as outside input and fail closed.
//
// Slot file: "K4RS", format version (u16), record type (u16), body length (u32), CRC-32 of the body
// (u32), then the record body in the tagged format (BinaryRecordWriter). All little-endian.
class SeralizeUtil {
public:
    static constexpr std::uint16_t FORMAT_VERSION = 1;
    static constexpr std::uint16_t TYPE_CAREER = 1;
    static constexpr std::size_t MAX_SLOT_BYTES = RecordLimits::MAX_SLOT_BYTES;
    static constexpr std::size_t MAX_HISTORY_BYTES = RecordLimits::MAX_HISTORY_BYTES;

    // No bytes (logged) for a record beyond RecordLimits, which the reader would refuse; a record that
    // is written always reads back equal.
    static std::vector<std::uint8_t> SerializeObject(const K4RGlobalStatusVO& record);
    // The history list as UTF-8 XML, every character of its texts kept; "" (logged) for a text holding a
    // NUL, which XML cannot carry, or a list beyond MAX_HISTORY_BYTES.
    static std::string SerializeObject(const std::vector<K4RHistroyVO>& history);

    // No record for bytes that are truncated, damaged, of another record type, of a newer format or
    // larger than a slot file can be.
    template <class T>
    static std::optional<T> DeserializeObject(std::span<const std::uint8_t> bytes) = delete;
    // No list for a text that is not a history list (or is larger than one can be).
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text) = delete;

    static std::string UTF8ByteArrayToString(std::span<const std::uint8_t> bytes) {
        return std::string(bytes.begin(), bytes.end());
    }
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
};

template <>
std::optional<K4RGlobalStatusVO> SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(
    std::span<const std::uint8_t> bytes);
template <>
std::optional<std::vector<K4RHistroyVO>> SeralizeUtil::DeserializeObject<std::vector<K4RHistroyVO>>(
    std::string_view text);
