#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

enum class LoopType { Restart, Yoyo };

// A value moved from where it is when the tween starts (after its delay) to an end value over a duration,
// advanced by the world's Tweens once a frame in scaled time. Made by the factories below and set up by
// chaining:
//
//   Tween::localRotate(head, Vector3{30, 0, 0}, 0.3f)->setEase(Ease::InBack)->setDelay(0.35f)->onComplete(f);
//
// A tween whose target (or linked object) is destroyed stops silently: no further step and no callback, so
// a callback into a screen that is gone never runs. A killed or completed tween stays readable through the
// handles still held; its calls then do nothing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Ptr = std::shared_ptr<Tween>;
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // A float through a getter and a setter. The tween dies with owner; pass null only for values that
    // outlive every scene.
    static Ptr to(Object* owner, std::function<float()> getter, std::function<void(float)> setter,
                  float endValue, float duration);
    // A whole number, rounded half to even at every step (a count-up).
    static Ptr toInt(Object* owner, std::function<int()> getter, std::function<void(int)> setter,
                     int endValue, float duration);
    static Ptr move(Transform* target, Vector3 position, float duration);
    static Ptr localMove(Transform* target, Vector3 position, float duration);
    static Ptr scale(Transform* target, Vector3 localScale, float duration);
    // Jumps to from at once (even before a delay), then goes to the end.
    static Ptr scale(Transform* target, Vector3 from, Vector3 to, float duration);
    static Ptr anchorPos(RectTransform* target, Vector2 position, float duration);
    static Ptr anchorPos(RectTransform* target, Vector2 from, Vector2 to, float duration);
    // Rotations turn the shortest way; Euler angles are degrees.
    static Ptr rotate(Transform* target, Quaternion rotation, float duration);
    static Ptr rotate(Transform* target, Vector3 eulerAngles, float duration);
    static Ptr localRotate(Transform* target, Quaternion rotation, float duration);
    static Ptr localRotate(Transform* target, Vector3 eulerAngles, float duration);
    // The local position trembles around where it is and comes back there: vibrato moves a second, each
    // turning about 180 degrees give or take randomness, within strength, fading out unless told not to.
    static Ptr shakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Ptr shakePosition(Transform* target, float duration, float strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // Alpha of a canvas group, of a graphic's colour (image, text) or of a sprite's colour.
    static Ptr fade(CanvasGroup* target, float alpha, float duration);
    static Ptr fade(Graphic* target, float alpha, float duration);
    static Ptr fade(SpriteRenderer* target, float alpha, float duration);
    static Ptr color(Graphic* target, Color color, float duration);
    static Ptr color(SpriteRenderer* target, Color color, float duration);
    static Ptr fillAmount(Image* target, float amount, float duration);

    Ptr setEase(Ease ease);
    // Seconds before the start; the start value is read when it ends.
    Ptr setDelay(float seconds);
    // loops passes in all (-1 forever); Yoyo runs every second pass backwards.
    Ptr setLoops(int loops, LoopType type = LoopType::Restart);
    Ptr setIgnoreTimeScale(bool ignore = true);
    // The end value counts from the start value (a move by, not to).
    Ptr setRelative(bool relative = true);
    // The tween also dies silently with this object (the screen its callbacks reach into).
    Ptr setLink(Object* object);
    // onStart after the delay, onUpdate after every step, onComplete after the last.
    Ptr onStart(Callback callback);
    Ptr onUpdate(Callback callback);
    Ptr onComplete(Callback callback);

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Stops where it is, without completing.
    void kill() { active_ = false; }

    // Neither completed, killed nor stopped by its target's end.
    bool isActive() const { return active_; }
    bool isPlaying() const { return active_ && !paused_; }
    float duration() const { return duration_; }
    // Of the present pass, 0 during the delay.
    float elapsedFraction() const;

protected:
    Tween(Object* target, float duration);
    bool relative() const { return relative_; }
    // Reads the start value.
    virtual void capture() = 0;
    // Sets the value at eased fraction t (outside [0, 1] for overshooting eases).
    virtual void apply(float t) = 0;

private:
    friend class Tweens;
    // One frame; false once the tween is over.
    bool advance(float deltaTime, float unscaledDeltaTime);
    bool alive();
    bool lastPass() const { return loops_ >= 0 && pass_ >= loops_ - 1; }
    float fraction(bool done) const;
    // Drops the callbacks (and what they hold) once the tween is over.
    void release();
    Ptr self() { return shared_from_this(); }

    Ref<Object> target_;
    bool hasTarget_;
    Ref<Object> link_;
    bool hasLink_ = false;
    bool relative_ = false;
    float duration_;
    double delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    int pass_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool ignoreTimeScale_ = false;
    bool started_ = false;
    bool paused_ = false;
    bool active_ = true;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;
};

}  // namespace engine
