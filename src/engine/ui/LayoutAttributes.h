#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// The attributes of one element of a layout file, as a component's set-up reads them. Every attribute
// must be read: one that no reader asks for is reported as an error (a misspelt name never passes
// quietly). Values: numbers, "x y" pairs, true/false, colours "#rrggbb" or "#rrggbbaa", names from a
// fixed list, and object paths from the element's object ("Panel/Text"; "." is the object itself).
class LayoutAttributes {
public:
    // Where an element stands in its file, for errors; the line is counted only when one is reported.
    struct Where {
        std::string_view file;
        std::string_view source;
        std::string_view element;
        std::ptrdiff_t offset = 0;
        std::string text() const;
    };

    LayoutAttributes(GameObject& object, Where where);
    void add(std::string_view name, std::string_view value);

    GameObject& gameObject() const { return object_; }
    bool has(std::string_view name) const;
    std::string_view string(std::string_view name, std::string_view fallback = {});
    float number(std::string_view name, float fallback);
    int integer(std::string_view name, int fallback);
    bool flag(std::string_view name, bool fallback);
    Vector2 vector2(std::string_view name, Vector2 fallback);
    Color color(std::string_view name, Color fallback);
    // One of a list of names; an unknown name is an error and gives the fallback.
    template <class E>
    E choice(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> names, E fallback) {
        const std::string_view* v = find(name);
        if (!v) return fallback;
        for (const auto& [n, e] : names) {
            if (n == *v) return e;
        }
        error("\"" + std::string(*v) + "\" is not a value of " + std::string(name));
        return fallback;
    }
    // The object at a path from this one; null, with an error, when there is none.
    GameObject* object(std::string_view name);
    template <class T>
    T* component(std::string_view name) {
        GameObject* o = object(name);
        T* c = o ? o->template getComponent<T>() : nullptr;
        if (o && !c) error(std::string(name) + " names an object without the component it needs");
        return c;
    }

    void error(const std::string& message) const;
    // Errors for the attributes no reader asked for; the count of errors in all.
    int finish();

private:
    const std::string_view* find(std::string_view name);

    GameObject& object_;
    Where where_;
    std::vector<std::pair<std::string_view, std::string_view>> values_;
    std::vector<bool> read_;
    mutable int errors_ = 0;
};

}  // namespace engine
