/*
 * Turns XML attributes into names, numbers, flags, vectors and rotations, logging each problem and
 * clearing ok_. A caller opens the document, pulls the attributes it wants and then checks ok(),
 * because an absent optional attribute and a malformed one both come back empty. Nothing sets ok_
 * back to true, so one bad value refuses the whole asset even if reading goes on. The numeric
 * readers all end in numbers, which checks the count and the range.
 */
#include "engine/animation/AnimationXml.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string describe(const pugi::xml_node& node) {
    std::string out = node.name();
    // The null default tells an absent name from a present one: a named element reads as state
    // "Idle", a nameless one as just condition.
    if (const char* n = node.attribute("name").as_string(nullptr)) out += " \"" + std::string(n) + "\"";
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void AnimationXmlReader::error(const pugi::xml_node& at, std::string_view message) {
    ok_ = false;
    Log::error(path_ + ": " + describe(at) + ": " + std::string(message));
}

bool AnimationXmlReader::open(pugi::xml_document& doc, std::string_view text, const char* rootName) {
    // load_buffer parses a copy of the text, so the nodes stay valid after the caller's buffer is
    // gone.
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        ok_ = false;
        Log::error(path_ + ": bad XML: " + result.description());
        return false;
    }
    if (std::string_view(doc.document_element().name()) != rootName) {
        ok_ = false;
        Log::error(path_ + ": the root element is not " + rootName);
        return false;
    }
    return true;
}

std::string AnimationXmlReader::name(const pugi::xml_node& node, const char* attribute) {
    std::string value = node.attribute(attribute).as_string();
    // pugixml gives an empty string for an absent attribute, so absent and empty are reported
    // alike.
    if (value.empty()) error(node, std::string("missing ") + attribute);
    return value;
}

bool AnimationXmlReader::numbers(const pugi::xml_node& node, const pugi::xml_attribute& a, float* out,
                                 int count) {
    std::string_view text = a.as_string();
    const char* at = text.data();
    const char* end = at + text.size();
    for (int i = 0; i < count; ++i) {
        while (at < end && isSpace(*at))
            ++at;
        auto [next, ec] = std::from_chars(at, end, out[i]);
        // from_chars fails on an empty range, so too few numbers end here. It also accepts "inf"
        // and "nan", which the finite check refuses. On failure, out may already hold the earlier
        // numbers.
        if (ec != std::errc() || !std::isfinite(out[i])) {
            error(node, std::string(a.name()) + " needs " + std::to_string(count) + " numbers");
            return false;
        }
        at = next;
    }
    while (at < end && isSpace(*at))
        ++at;
    // Anything left after the last number is an error: for three numbers, "1 2 3 4" leaves "4" and
    // "1 2 3m" leaves "m".
    if (at != end) {
        error(node, std::string(a.name()) + " has more than " + std::to_string(count) + " numbers");
        return false;
    }
    return true;
}

std::optional<float> AnimationXmlReader::number(const pugi::xml_node& node, const char* attribute) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) return std::nullopt;
    float v = 0;
    if (!numbers(node, a, &v, 1)) return std::nullopt;
    return v;
}

float AnimationXmlReader::number(const pugi::xml_node& node, const char* attribute, float fallback) {
    // A malformed value gives the fallback as well, but ok_ is then false.
    return number(node, attribute).value_or(fallback);
}

std::optional<bool> AnimationXmlReader::flag(const pugi::xml_node& node, const char* attribute) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) return std::nullopt;
    std::string_view v = a.as_string();
    if (v == "true") return true;
    if (v == "false") return false;
    error(node, std::string(attribute) + " must be true or false");
    return std::nullopt;
}

std::optional<Vector3> AnimationXmlReader::vector(const pugi::xml_node& node, const char* attribute) {
    return vector(node, node.attribute(attribute));
}

std::optional<Vector3> AnimationXmlReader::vector(const pugi::xml_node& node, const pugi::xml_attribute& a) {
    if (!a) return std::nullopt;
    float v[3];
    if (!numbers(node, a, v, 3)) return std::nullopt;
    return Vector3{v[0], v[1], v[2]};
}

std::optional<Quaternion> AnimationXmlReader::rotation(const pugi::xml_node& node) {
    return rotation(node, node.attribute("rot"), node.attribute("euler"));
}

std::optional<Quaternion> AnimationXmlReader::rotation(const pugi::xml_node& node,
                                                       const pugi::xml_attribute& rot,
                                                       const pugi::xml_attribute& euler) {
    if (rot && euler) {
        error(node, "rot and euler together");
        return std::nullopt;
    }
    if (euler) {
        std::optional<Vector3> e = vector(node, euler);
        if (!e) return std::nullopt;
        return Quaternion::Euler(*e);
    }
    if (!rot) return std::nullopt;
    float q[4];
    if (!numbers(node, rot, q, 4)) return std::nullopt;
    Quaternion r{q[0], q[1], q[2], q[3]};
    // The dot product is the squared length, so the limit is a length of 0.001. This keeps
    // near-zero lengths away from the normalising below: 0 0 0 0 is refused, while 0 0 0 2 passes
    // and becomes 0 0 0 1.
    if (Quaternion::Dot(r, r) < 1e-6f) {
        error(node, "rot is not a rotation");
        return std::nullopt;
    }
    return Quaternion::Normalize(r);
}

}  // namespace engine
