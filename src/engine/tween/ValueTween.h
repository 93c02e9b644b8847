#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine::tween_detail {

inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int lerp(int a, int b, float t) {
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
inline Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
inline Color lerp(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// Where a relative end lies from the start.
template <class T>
T offset(const T& start, const T& by) {
    return start + by;
}
inline Quaternion offset(const Quaternion& start, const Quaternion& by) {
    return start * by;
}

// A value read through a getter when the tween starts and written through a setter at every step.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(Object* target, float duration, std::function<T()> get, std::function<void(const T&)> set,
               T end)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // The value jumps to start now and the tween runs from there.
    void startFrom(T start) {
        from_ = start;
        hasFrom_ = true;
        set_(start);
    }

private:
    void capture() override {
        if (!hasFrom_) from_ = get_();
        to_ = relative() ? offset(from_, end_) : end_;
    }
    void apply(float t) override { set_(lerp(from_, to_, t)); }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T end_;
    T from_{};
    T to_{};
    bool hasFrom_ = false;
};

template <class T>
std::shared_ptr<ValueTween<T>> start(Object* target, float duration, std::function<T()> get,
                                     std::function<void(const T&)> set, T end) {
    auto tween = std::make_shared<ValueTween<T>>(target, duration, std::move(get), std::move(set), end);
    Tweens::of(*World::current()).add(tween);
    return tween;
}

// A tween of a target that does not exist: over before it begins.
template <class T>
std::shared_ptr<ValueTween<T>> dead(float duration, T end) {
    auto tween = std::make_shared<ValueTween<T>>(
        nullptr, duration, [] { return T{}; }, [](const T&) {}, end);
    tween->kill();
    return tween;
}

// A component's value read and written through a weak handle, so a step can never touch a component that
// is gone. The handle and the accessors live in the tween itself: a tween is one allocation.
template <class T, class C, class Get, class Set>
class TargetTween final : public Tween {
public:
    TargetTween(C* target, float duration, Get get, Set set, T end)
        : Tween(target, duration), ref_(target), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // The value jumps to start now and the tween runs from there.
    void startFrom(T start) {
        from_ = start;
        hasFrom_ = true;
        write(start);
    }

private:
    void capture() override {
        if (!hasFrom_) from_ = ref_ ? get_(*ref_.get()) : T{};
        to_ = relative() ? offset(from_, end_) : end_;
    }
    void apply(float t) override { write(lerp(from_, to_, t)); }
    void write(const T& v) {
        if (C* c = ref_.get()) set_(*c, v);
    }

    Ref<C> ref_;
    Get get_;
    Set set_;
    T end_;
    T from_{};
    T to_{};
    bool hasFrom_ = false;
};

// A tween of a component's value; a missing target is logged and gives a tween over before it begins.
template <class T, class C, class Get, class Set>
std::shared_ptr<TargetTween<T, C, Get, Set>> of(C* target, float duration, Get get, Set set, T end,
                                                const char* what) {
    auto tween =
        std::make_shared<TargetTween<T, C, Get, Set>>(target, duration, std::move(get), std::move(set), end);
    if (!target) {
        Log::error(std::string("tween: no ") + what);
        tween->kill();
        return tween;
    }
    Tweens::of(*World::current()).add(tween);
    return tween;
}

}  // namespace engine::tween_detail
