#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Seconds of slack in delays and durations, so that whole frames of float time end them on time.
constexpr double kSlack = 1e-5;

float interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 interpolate(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Quaternion interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(Object* target, float duration, std::function<T()> get, std::function<void(const T&)> set,
               T end)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

private:
    void capture() override { from_ = get_(); }
    void apply(float t) override { set_(interpolate(from_, end_, t)); }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{};
    T end_;
};

template <class T>
Tween::Ptr start(Object* target, float duration, std::function<T()> get, std::function<void(const T&)> set,
                 T end) {
    auto tween = std::make_shared<ValueTween<T>>(target, duration, std::move(get), std::move(set), end);
    Tweens::of(*World::current()).add(tween);
    return tween;
}

// Transform tweens read and write through a weak handle, so a step can never touch a freed transform.
template <class T>
Tween::Ptr transformTween(Transform* target, float duration, T (Transform::*get)() const,
                          void (Transform::*set)(const T&), T end) {
    if (!target) {
        Log::error("tween: no target transform");
        auto dead = std::make_shared<ValueTween<T>>(
            nullptr, duration, [] { return T{}; }, [](const T&) {}, end);
        dead->kill();
        return dead;
    }
    Ref<Transform> ref(target);
    return start<T>(
        target, duration, [ref, get]() { return ref ? (ref.get()->*get)() : T{}; },
        [ref, set](const T& v) {
            if (Transform* t = ref.get()) (t->*set)(v);
        },
        end);
}

}  // namespace

Tween::Tween(Object* target, float duration)
    : target_(target), hasTarget_(target != nullptr), duration_(duration) {}

Tween::Ptr Tween::to(Object* owner, std::function<float()> getter, std::function<void(float)> setter,
                     float endValue, float duration) {
    return start<float>(
        owner, duration, std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); },
        endValue);
}

Tween::Ptr Tween::move(Transform* target, Vector3 position, float duration) {
    return transformTween(target, duration, &Transform::position, &Transform::setPosition, position);
}
Tween::Ptr Tween::localMove(Transform* target, Vector3 position, float duration) {
    return transformTween(target, duration, &Transform::localPosition, &Transform::setLocalPosition,
                          position);
}
Tween::Ptr Tween::scale(Transform* target, Vector3 localScale, float duration) {
    return transformTween(target, duration, &Transform::localScale, &Transform::setLocalScale, localScale);
}
Tween::Ptr Tween::rotate(Transform* target, Quaternion rotation, float duration) {
    return transformTween(target, duration, &Transform::rotation, &Transform::setRotation, rotation);
}
Tween::Ptr Tween::rotate(Transform* target, Vector3 eulerAngles, float duration) {
    return rotate(target, Quaternion::Euler(eulerAngles), duration);
}
Tween::Ptr Tween::localRotate(Transform* target, Quaternion rotation, float duration) {
    return transformTween(target, duration, &Transform::localRotation, &Transform::setLocalRotation,
                          rotation);
}
Tween::Ptr Tween::localRotate(Transform* target, Vector3 eulerAngles, float duration) {
    return localRotate(target, Quaternion::Euler(eulerAngles), duration);
}

Tween::Ptr Tween::setEase(Ease ease) {
    ease_ = ease;
    return self();
}
Tween::Ptr Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return self();
}
Tween::Ptr Tween::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return self();
}
Tween::Ptr Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return self();
}
Tween::Ptr Tween::onStart(Callback callback) {
    if (active_) onStart_ = std::move(callback);
    return self();
}
Tween::Ptr Tween::onUpdate(Callback callback) {
    if (active_) onUpdate_ = std::move(callback);
    return self();
}
Tween::Ptr Tween::onComplete(Callback callback) {
    if (active_) onComplete_ = std::move(callback);
    return self();
}

float Tween::elapsedFraction() const {
    if (!started_) return 0;
    if (duration_ <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

float Tween::fraction(bool done) const {
    float p = done || duration_ <= 0 ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    if (loopType_ == LoopType::Yoyo && pass_ % 2 == 1) p = 1 - p;
    return evaluateEase(ease_, p);
}

// Checked after every callback: one may kill the tween or destroy its target at once.
bool Tween::alive() {
    if (active_ && hasTarget_ && !target_) active_ = false;
    return active_;
}

bool Tween::advance(float deltaTime, float unscaledDeltaTime) {
    if (!alive()) return false;
    if (paused_) return true;
    double step = ignoreTimeScale_ ? unscaledDeltaTime : deltaTime;
    if (!started_) {
        delay_ -= step;
        if (delay_ > kSlack) return true;
        step = std::max(0.0, -delay_);
        delay_ = 0;
        started_ = true;
        capture();
        if (onStart_) onStart_();
        if (!alive()) return false;
    }
    elapsed_ += step;
    // Passes whose end has gone by restart (a long frame can span several).
    while (duration_ > 0 && elapsed_ + kSlack >= duration_ && !lastPass()) {
        elapsed_ = std::max(0.0, elapsed_ - duration_);
        ++pass_;
    }
    bool done = lastPass() && elapsed_ + kSlack >= duration_;
    apply(fraction(done));
    if (onUpdate_) onUpdate_();
    if (!alive()) return false;
    if (!done) return true;
    active_ = false;
    if (onComplete_) onComplete_();
    return false;
}

void Tween::release() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
}

}  // namespace engine
