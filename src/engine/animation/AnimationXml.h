#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Shared reading rules of the animation asset files: numbers are plain decimals separated by spaces,
// rotations are "rot" (a quaternion x y z w) or "euler" (degrees, z then x then y). Every problem is logged
// with the asset's path and the element, and the whole file is refused.
class AnimationXmlReader {
public:
    explicit AnimationXmlReader(std::string_view path) : path_(path) {}

    bool ok() const { return ok_; }
    void error(const pugi::xml_node& at, std::string_view message);

    // False (and an error) when the text is not well-formed XML or its root is not named rootName.
    bool open(pugi::xml_document& doc, std::string_view text, const char* rootName);
    // A required non-empty attribute.
    std::string name(const pugi::xml_node& node, const char* attribute);
    std::optional<float> number(const pugi::xml_node& node, const char* attribute);
    float number(const pugi::xml_node& node, const char* attribute, float fallback);
    std::optional<bool> flag(const pugi::xml_node& node, const char* attribute);
    std::optional<Vector3> vector(const pugi::xml_node& node, const char* attribute);
    // From "rot" or "euler"; nothing when neither is there.
    std::optional<Quaternion> rotation(const pugi::xml_node& node);
    // The same from attributes the caller found (any of them may be empty), for nodes read by the
    // thousand: one pass over a node's attributes instead of a search per name.
    std::optional<Vector3> vector(const pugi::xml_node& node, const pugi::xml_attribute& a);
    std::optional<Quaternion> rotation(const pugi::xml_node& node, const pugi::xml_attribute& rot,
                                       const pugi::xml_attribute& euler);

private:
    bool numbers(const pugi::xml_node& node, const pugi::xml_attribute& a, float* out, int count);
    std::string path_;
    bool ok_ = true;
};

}  // namespace engine
