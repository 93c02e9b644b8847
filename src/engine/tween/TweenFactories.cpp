/*
 * Builds the concrete tweens behind the static factories of Tween. Most pair a getter and a setter
 * for one property and pass them to the shared helpers, which create the tween and register it
 * with the current world's Tweens, so a world must be current. Shaking has its own subclass, which
 * walks a list of points. The factories return before the first step, so options chained onto the
 * result still take effect.
 */
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using tween_detail::of;

namespace {

// T is deduced from the getter, the setter and the end value alike, so all three must agree: the
// getter returns by value and the setter takes a const reference.
template <class T>
Tween::Ptr transformTween(Transform* target, float duration, T (Transform::*get)() const,
                          void (Transform::*set)(const T&), T end) {
    return of<T>(
        target, duration, [get](Transform& t) { return (t.*get)(); },
        [set](Transform& t, const T& v) { (t.*set)(v); }, end, "target transform");
}

// The local position runs through points around the rest and back to it.
class ShakeTween final : public Tween {
public:
    // Keeps its own typed handle, because the one in the base is private and refers to a plain
    // Object.
    ShakeTween(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
               bool snapping, bool fadeOut)
        : Tween(target, duration),
          target_(target),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(randomness),
          snapping_(snapping),
          fadeOut_(fadeOut) {}

private:
    // Plans the whole path at the start, so loops replay the same points. The end value of other
    // tweens has no counterpart here, and setRelative changes nothing.
    void capture() override {
        Transform* t = target_.get();
        Vector3 rest = t ? t->localPosition() : Vector3::zero;
        // One segment per move: vibrato 10 over 0.5 s gives 5 segments and 6 points. At least 2
        // are needed, or no point would lie between the two rests.
        int n = std::max(2, Mathf::RoundToInt(static_cast<float>(vibrato_) * duration()));
        // Every point begins as the rest position; the loop skips the first and last, which brings
        // the target back exactly.
        points_.assign(static_cast<std::size_t>(n) + 1, rest);
        float angle = Random::Range(0.0f, 360.0f);
        for (int k = 1; k < n; ++k) {
            // Falls in equal steps: with 5 segments the four inner points get 0.8, 0.6, 0.4 and
            // 0.2 of the strength.
            float decay = fadeOut_ ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
            // Heads back across the rest, off by up to randomness degrees. With randomness 0 the x
            // and y offsets swing along a single line.
            angle = angle - 180.0f + Random::Range(-randomness_, randomness_);
            float a = angle * Mathf::Deg2Rad;
            Vector3 d{std::cos(a) * strength_.x, std::sin(a) * strength_.y,
                      Random::Range(-1.0f, 1.0f) * strength_.z};
            Vector3 p = rest + d * decay;
            // Rounds the inner points alone; positions between them are still interpolated and can
            // be fractional.
            if (snapping_) p = {Mathf::Round(p.x), Mathf::Round(p.y), Mathf::Round(p.z)};
            points_[static_cast<std::size_t>(k)] = p;
        }
    }
    void apply(float t) override {
        Transform* target = target_.get();
        if (!target || points_.empty()) return;
        // Clamped because an overshooting ease would otherwise point outside the list. With 6
        // points, t = 0.5 gives 2.5: halfway from point 2 to point 3.
        float along = Mathf::Clamp01(t) * static_cast<float>(points_.size() - 1);
        // At t = 1 along equals the last index, so the segment is capped at the last but one to
        // keep i + 1 valid; the blend is then 1 and lands on the final point.
        auto i = std::min(static_cast<std::size_t>(along), points_.size() - 2);
        target->setLocalPosition(
            Vector3::LerpUnclamped(points_[i], points_[i + 1], along - static_cast<float>(i)));
    }

    Ref<Transform> target_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    std::vector<Vector3> points_;
};

}  // namespace

// A null owner is accepted without a log, unlike a null target in the component factories; the
// getter and setter must then stay usable for as long as the tween runs.
Tween::Ptr Tween::to(Object* owner, std::function<float()> getter, std::function<void(float)> setter,
                     float endValue, float duration) {
    return tween_detail::start<float>(
        owner, duration, std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); },
        endValue);
}

// Interpolates from the captured start each step instead of adding to the last value, so rounding
// does not build up.
Tween::Ptr Tween::toInt(Object* owner, std::function<int()> getter, std::function<void(int)> setter,
                        int endValue, float duration) {
    return tween_detail::start<int>(
        owner, duration, std::move(getter), [setter = std::move(setter)](const int& v) { setter(v); },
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
// Calls the helper directly instead of transformTween, which returns a plain Ptr without
// startFrom.
Tween::Ptr Tween::scale(Transform* target, Vector3 from, Vector3 to, float duration) {
    auto t = of<Vector3>(
        target, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& v) { x.setLocalScale(v); }, to, "target transform");
    // Writes the scale at once and marks the start as given, so capture later skips the getter.
    // Without a target the tween is already over and there is nothing to set.
    if (target) t->startFrom(from);
    return t;
}
Tween::Ptr Tween::rotate(Transform* target, Quaternion rotation, float duration) {
    return transformTween(target, duration, &Transform::rotation, &Transform::setRotation, rotation);
}
// The angles become an orientation first, so whole turns are lost: 360 degrees about an axis is
// the same end as 0.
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

Tween::Ptr Tween::anchorPos(RectTransform* target, Vector2 position, float duration) {
    return of<Vector2>(
        target, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.setAnchoredPosition(v); }, position,
        "target rect transform");
}
// As with the scale from a given start, the position jumps now, even if a delay is chained on
// afterwards.
Tween::Ptr Tween::anchorPos(RectTransform* target, Vector2 from, Vector2 to, float duration) {
    auto t = of<Vector2>(
        target, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.setAnchoredPosition(v); }, to, "target rect transform");
    if (target) t->startFrom(from);
    return t;
}

Tween::Ptr Tween::shakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                                float randomness, bool snapping, bool fadeOut) {
    // The caller still gets a usable handle, already killed and not registered, so chained setters
    // work and no callback is kept.
    if (!target) {
        Log::error("tween: no target transform");
        return tween_detail::dead<float>(duration, 0.0f);
    }
    auto t = std::make_shared<ShakeTween>(target, duration, strength, vibrato, randomness, snapping, fadeOut);
    // The default OutQuad would rush through the first points and linger on the last; linear gives
    // each segment equal time. A setEase chained by the caller replaces it.
    t->setEase(Ease::Linear);
    Tweens::of(*World::current()).add(t);
    return t;
}
// The one strength applies to z as well; pass a vector with z = 0 to shake in the plane.
Tween::Ptr Tween::shakePosition(Transform* target, float duration, float strength, int vibrato,
                                float randomness, bool snapping, bool fadeOut) {
    return shakePosition(target, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                         snapping, fadeOut);
}

Tween::Ptr Tween::fade(CanvasGroup* target, float alpha, float duration) {
    return of<float>(
        target, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& v) { g.alpha = v; }, alpha, "target canvas group");
}
// Writes the alpha channel alone, so other code may change the red, green and blue while the fade
// runs.
Tween::Ptr Tween::fade(Graphic* target, float alpha, float duration) {
    return of<float>(
        target, duration, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& v) { g.color.a = v; }, alpha, "target graphic");
}
Tween::Ptr Tween::fade(SpriteRenderer* target, float alpha, float duration) {
    return of<float>(
        target, duration, [](SpriteRenderer& s) { return s.color.a; },
        [](SpriteRenderer& s, const float& v) { s.color.a = v; }, alpha, "target sprite");
}
// Writes all four channels, alpha included. If a fade runs on the same graphic, the tween added
// later has the last word on alpha in each frame.
Tween::Ptr Tween::color(Graphic* target, Color color, float duration) {
    return of<Color>(
        target, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, const Color& v) { g.color = v; },
        color, "target graphic");
}
Tween::Ptr Tween::color(SpriteRenderer* target, Color color, float duration) {
    return of<Color>(
        target, duration, [](SpriteRenderer& s) { return s.color; },
        [](SpriteRenderer& s, const Color& v) { s.color = v; }, color, "target sprite");
}
// Each written value is clamped, since an ease such as OutBack would take a fill from 0 to 1 up to
// about 1.1 on the way.
Tween::Ptr Tween::fillAmount(Image* target, float amount, float duration) {
    return of<float>(
        target, duration, [](Image& i) { return i.fillAmount; },
        [](Image& i, const float& v) { i.fillAmount = Mathf::Clamp01(v); }, amount, "target image");
}

}  // namespace engine
