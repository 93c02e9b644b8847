#pragma once
#include <concepts>
#include <utility>

#include "engine/core/Ref.h"

// A stored callback runs at most once: it is taken out of its field, which is left empty, before it runs,
// so a callback that closes the screen again (or opens the next one) finds nothing more to call.
template <class F, class... A>
void callOnce(F& callback, A&&... args) {
    if (!callback) return;
    F taken = std::move(callback);
    callback = nullptr;
    taken(std::forward<A>(args)...);
}

// A callback into a screen that does nothing once the screen is gone: for tweens, delayed calls and
// services whose answer may come after the screen was destroyed. The screen is held by a weak handle.
// It takes only the arguments fn takes, so it picks its overload where a callee offers several.
template <class T, class F>
auto whileAlive(T* screen, F fn) {
    return [ screen = engine::Ref<T>(screen),
             fn = std::move(fn) ](auto&&... args) requires std::invocable<const F&, T&, decltype(args)...> {
        if (T* s = screen.get()) fn(*s, std::forward<decltype(args)>(args)...);
    };
}
