/*
 * Gives the attributes of one layout element as typed values and counts the errors met. The
 * attributes are added first; readers then look them up through find(), which marks each as read,
 * and finish() comes last to report those still unmarked. A missing attribute quietly gives the
 * fallback, while a malformed one is logged with its place in the file before the fallback is
 * used. Names and values are kept as views, so the text behind them must outlive this object.
 */
#include "engine/ui/LayoutAttributes.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// from_chars accepts neither leading spaces nor a plus sign, so these are stripped first. The
// number must use up all that remains: "12px" fails. out may be written even then, so it counts
// only when the result is true.
bool parseFloat(std::string_view s, float& out) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string LayoutAttributes::Where::text() const {
    auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(source.size())));
    auto line = 1 + std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    return std::string(file) + ":" + std::to_string(line) + ": " + std::string(element);
}

LayoutAttributes::LayoutAttributes(GameObject& object, Where where) : object_(object), where_(where) {}

void LayoutAttributes::add(std::string_view name, std::string_view value) {
    // values_ and read_ grow together; find() and finish() use one index for both.
    values_.emplace_back(name, value);
    read_.push_back(false);
}

// The first attribute of that name wins. The pointer leads into values_, so a later add() may
// invalidate it.
const std::string_view* LayoutAttributes::find(std::string_view name) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].first == name) {
            read_[i] = true;
            return &values_[i].second;
        }
    }
    return nullptr;
}

// Does not mark the attribute as read, so a caller that finds it here must still read it.
bool LayoutAttributes::has(std::string_view name) const {
    for (const auto& v : values_) {
        if (v.first == name) return true;
    }
    return false;
}

void LayoutAttributes::error(const std::string& message) const {
    ++errors_;
    Log::error(where_.text() + ": " + message);
}

std::string_view LayoutAttributes::string(std::string_view name, std::string_view fallback) {
    const std::string_view* v = find(name);
    return v ? *v : fallback;
}

float LayoutAttributes::number(std::string_view name, float fallback) {
    const std::string_view* v = find(name);
    float out = 0;
    if (!v) return fallback;
    if (parseFloat(*v, out)) return out;
    error(std::string(name) + " needs a number, not \"" + std::string(*v) + "\"");
    return fallback;
}

int LayoutAttributes::integer(std::string_view name, int fallback) {
    // Reads through number(), so "2.9" is accepted and cut to 2.
    return static_cast<int>(number(name, static_cast<float>(fallback)));
}

bool LayoutAttributes::flag(std::string_view name, bool fallback) {
    const std::string_view* v = find(name);
    if (!v) return fallback;
    if (*v == "true") return true;
    if (*v == "false") return false;
    error(std::string(name) + " needs true or false, not \"" + std::string(*v) + "\"");
    return fallback;
}

Vector2 LayoutAttributes::vector2(std::string_view name, Vector2 fallback) {
    const std::string_view* v = find(name);
    if (!v) return fallback;
    std::size_t space = v->find(' ');
    Vector2 out{};
    // Split at the first space: "3 4" gives (3, 4), while "1 2 3" fails because "2 3" is not one
    // number. A single "5" serves both axes below.
    if (space != std::string_view::npos && parseFloat(v->substr(0, space), out.x) &&
        parseFloat(v->substr(space + 1), out.y))
        return out;
    if (space == std::string_view::npos && parseFloat(*v, out.x)) return {out.x, out.x};
    error(std::string(name) + " needs \"x y\", not \"" + std::string(*v) + "\"");
    return fallback;
}

Color LayoutAttributes::color(std::string_view name, Color fallback) {
    const std::string_view* v = find(name);
    if (!v) return fallback;
    std::string_view hex = *v;
    if (hex.size() == 7 || hex.size() == 9) {
        float parts[4] = {1, 1, 1, 1};
        bool ok = hex.front() == '#';
        // Three pairs for seven characters, four for nine; without the fourth, alpha stays 1.
        // "#ff8000" gives 1, about 0.5, and 0.
        for (std::size_t k = 0; ok && k < (hex.size() - 1) / 2; ++k) {
            int hi = hexDigit(hex[1 + 2 * k]), lo = hexDigit(hex[2 + 2 * k]);
            ok = hi >= 0 && lo >= 0;
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (ok) return {parts[0], parts[1], parts[2], parts[3]};
    }
    error(std::string(name) + " needs a colour #rrggbb or #rrggbbaa, not \"" + std::string(*v) + "\"");
    return fallback;
}

GameObject* LayoutAttributes::object(std::string_view name) {
    const std::string_view* v = find(name);
    if (!v) return nullptr;
    if (*v == ".") return &object_;
    Transform* t = object_.transform()->find(*v);
    if (!t) error(std::string(name) + ": no object at \"" + std::string(*v) + "\"");
    return t ? t->gameObject() : nullptr;
}

int LayoutAttributes::finish() {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // error() also raises errors_, so the total returned includes these.
        if (!read_[i]) error("unknown attribute \"" + std::string(values_[i].first) + "\"");
    }
    return errors_;
}

}  // namespace engine
