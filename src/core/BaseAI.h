#pragma once
#include <array>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/BallTrigger.h"
#include "core/EnemeyCollideBallDetector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class APlayer;
class Ball;
class BallBody;
class BasePlayer;
class MovePredict;
class PlayerAct;
class PlayerMove;

// One AI state of a player: every body runs exactly one at a time, and a state hands over by installing
// the next. This base caches what every state reads, freezes the body while the kick does not play,
// keeps the state's clock and separates players who overlap.
//
// Installing a state: APlayer::setAI<T>() (the old state's onReplace, its removal at the end of the
// frame, this state's creation), then the caller sets the public fields, then init(); start follows
// later. A replaced state may still run the rest of the frame: whatever acts after a hand-over checks
// _replaced.
class BaseAI : public engine::Component {
public:
    // Cached at creation, never refreshed; the state owns none of these.
    engine::Ref<engine::Rigidbody> myRig;
    engine::Ref<BallBody> ballRig;
    engine::Ref<engine::Transform> ballTrans;
    engine::Ref<engine::Transform> myTrans;
    engine::Ref<APlayer> player;
    engine::Ref<BasePlayer> basePlayer;  // null for the keeper's body
    engine::Ref<Ball> ball;
    engine::Ref<PlayerMove> moveComp;
    engine::Ref<MovePredict> predict;
    engine::Ref<engine::Transform> doorTrans;
    engine::Ref<PlayerAct> playerAct;

    // Overrides call this first, so the references are there before anything else.
    void awake() override;
    void start() override {}
    void onDestroy() override;

    // Called once, just before the state is removed; overrides call this first, then undo what they set.
    virtual void onReplace() { _replaced = true; }
    // The state's real start, after the installer has set its fields.
    virtual void init() {}
    virtual void onPause();
    virtual void onResume();
    // The state's clock: from the frame after creation on, each unfrozen frame adds its scaled step.
    virtual engine::Routine calPassedTime();
    // Whether other players step away from this one.
    virtual bool needAvoidOverlap() const { return false; }

    // Run at the head of a state's step: freezes or thaws with the session's playing flag; true while
    // frozen, when the caller skips the rest of its step.
    bool checkPaused();
    // Awaited: goes on at once unless frozen; then after the updates of the first frame that finds it
    // thawed. Routines wait on it before each timed step, so it makes no routine of its own.
    struct NotPaused {
        const BaseAI* ai;
        bool await_ready() const noexcept { return !ai->_paused; }
        void await_suspend(std::coroutine_handle<> routine) const {
            engine::until([ai = ai] { return !ai->_paused; }).await_suspend(routine);
        }
        void await_resume() const noexcept {}
    };
    NotPaused NotPause() const { return {this}; }
    // Steps away from the first overlapping player of the other side (and, for an opponent, of his own),
    // at most one push from each list a frame. dis in metres, along the ground.
    void avoidOverlapWithPlayers(float dis);

    bool replaced() const { return _replaced; }
    bool paused() const { return _paused; }
    float passedTime() const { return _passedTime; }

    // Handlers on the player's ball sensor and, for an opponent, his body's contact relay that go with
    // this state: removed when it is destroyed.
    void addHitBallHandler(BallTrigger::Handler handler);
    void addHitBallStayHandler(BallTrigger::Handler handler);
    void addCollideBallHandler(EnemeyCollideBallDetector::Callbacks::Callback callback);
    void addCollideBallStayHandler(EnemeyCollideBallDetector::Callbacks::Callback callback);

    // What the state's one-time waits (fieldai::endOnce) will run, kept in the state: a wait's callbacks
    // find their work here by the state's handle and the wait's id, so they fit std::function's own room
    // and come to nothing once the state is gone. A wait is pending until its work is taken.
    class OnceWaits {
    public:
        using Id = std::uint32_t;
        // The wait's name for its warning is what followed by aniName; a longer one is cut.
        Id add(std::function<void()> onDone, std::string_view what, std::string_view aniName);
        bool pending(Id id) const;
        // Empty once the wait is no longer pending.
        std::string_view label(Id id) const;
        // The wait's work, no longer pending; empty when it was taken before.
        std::function<void()> take(Id id);

    private:
        struct Slot {
            Id id = 0;  // 0: free
            std::function<void()> onDone;
            std::array<char, 56> label{};  // longer than any state's name with its lead-in
            std::size_t labelSize = 0;
        };
        static constexpr std::size_t kInline = 4;  // a state seldom has more than one wait at a time
        std::array<Slot, kInline> _inlined{};
        std::vector<Slot> _beyond;
        Id _last = 0;
        Slot* find(Id id);
        const Slot* find(Id id) const;
    };
    OnceWaits onceWaits;

protected:
    bool _replaced = false;
    engine::Vector3 _velBeforePause{0.0f, 0.0f, 0.0f};
    engine::Vector3 _angleVelBeforePause{0.0f, 0.0f, 0.0f};
    bool _isKinematicBeforePause = false;
    bool _paused = false;
    float _passedTime = 0;

private:
    void addTouchHandler(bool stay, BallTrigger::Handler handler);
    void addDetectorHandler(bool stay, EnemeyCollideBallDetector::Callbacks::Callback callback);
    // The bodies of a list's players by their place in it, each looked up once: the separation runs every
    // frame for every default state, and finding a body among an object's components is its costly part.
    // A side's players fit in the state itself, so a new state allocates nothing for them.
    struct BodyCache {
        struct Entry {
            engine::ObjectId object;
            engine::Ref<APlayer> body;
        };
        static constexpr std::size_t kInline = 16;
        std::array<Entry, kInline> inlined{};
        std::vector<Entry> beyond;  // the players past the first kInline, for a crowded list
        // Room for a whole list at once, so a crowded list's cache grows once.
        void fit(std::size_t size);
        const APlayer* of(std::size_t i, const engine::GameObject& go);
    };
    BodyCache _otherSideBodies;
    BodyCache _ownSideBodies;
    // Pushes away from the first player of list within dis (from his armature to from) whose state asks
    // for room; moveBody moves a dynamic body through the physics. true when it pushed.
    bool pushAwayFrom(const std::vector<engine::Ref<engine::GameObject>>& list, BodyCache& cache,
                      engine::Vector3 from, float dis, float spdNear, float spdFar, bool moveBody);

    // A handler on the ball sensor or the contact relay. The lists hold a call of two words that finds the
    // handler here, so registering allocates nothing for it; the first few registrations fit in the state.
    struct Registration {
        engine::Ref<BallTrigger> trigger;  // set for a sensor's, else the relay's
        engine::Ref<EnemeyCollideBallDetector> detector;
        bool stay = false;
        std::uint64_t token = 0;
        BallTrigger::Handler touch;
        EnemeyCollideBallDetector::Callbacks::Callback collide;
    };
    static constexpr std::size_t kInlineRegistrations = 4;  // the most any state makes
    std::array<Registration, kInlineRegistrations> _registrations{};
    std::vector<Registration> _moreRegistrations;
    std::size_t _registrationCount = 0;
    Registration& newRegistration();
    Registration* registration(std::size_t i);
};
