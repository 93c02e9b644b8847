/*
 * Carries the machinery shared by a player's AI states: cached references, freezing and thawing,
 * the clock, separation from other players, ball handlers and one-time waits. checkPaused compares
 * the session's playing flag with _paused and calls onPause or onResume on a change; the clock
 * stops on the same flag. Handlers are stored in the state, while the sensor and the contact relay
 * hold only small calls that look them up by index. That is why registrations keep their places
 * until onDestroy takes the calls out of the lists again.
 */
#include "core/BaseAI.h"

#include <algorithm>
#include <utility>

#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/MovePredict.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

void BaseAI::awake() {
    ball = Ball::instance();
    if (ball) {
        ballTrans = ball->transform();
        ballRig = ball->getComponent<BallBody>();
    }
    moveComp = getComponent<PlayerMove>();
    myTrans = transform();
    myRig = getComponent<engine::Rigidbody>();
    if (const ObjectsInScene* objects = ObjectsInScene::instance()) doorTrans = objects->doorTrans;
    if (ball) predict = ball->predict();
    playerAct = getComponent<PlayerAct>();
    player = getComponent<APlayer>();
    basePlayer = dynamic_cast<BasePlayer*>(player.get());
    startRoutine(calPassedTime());
}

// The sensor and the relay can outlive this state, so each token is taken out of the list it came
// from, chosen by stay. A handle that is already empty is skipped. With the count at zero,
// registration() answers null for every index.
void BaseAI::onDestroy() {
    for (std::size_t i = 0; i < _registrationCount; ++i) {
        const Registration& r = *registration(i);
        if (BallTrigger* t = r.trigger.get())
            (r.stay ? t->onHitBallStayHandler : t->onHitBallHandler).remove(r.token);
        if (EnemeyCollideBallDetector* d = r.detector.get())
            (r.stay ? d->onHitBallStayHandler : d->onHitBallHandler).remove(r.token);
    }
    _registrationCount = 0;
    _registrations = {};
    _moreRegistrations.clear();
}

// Acts only on a change, so frames spent frozen do not save the velocities again over the good
// ones. Without a session the last answer stands.
bool BaseAI::checkPaused() {
    const KickSession* session = KickSession::instance();
    if (!session) return _paused;
    if (!_paused && !session->playing()) onPause();
    if (_paused && session->playing()) onResume();
    return _paused;
}

void BaseAI::onPause() {
    _paused = true;
    if (engine::Rigidbody* rig = myRig.get()) {
        // A kinematic body reads no velocity: save before the switch.
        _velBeforePause = rig->velocity();
        _angleVelBeforePause = rig->angularVelocity();
        _isKinematicBeforePause = rig->isKinematic();
        rig->setIsKinematic(true);
    }
    if (playerAct) playerAct->paused = true;
    if (player && player->ani) player->ani->setPaused(true);
}

// Undoes onPause. The kinematic flag goes back before the velocities, because the body must be
// dynamic again for them to carry it on. A body that was kinematic before the pause stays so.
void BaseAI::onResume() {
    if (engine::Rigidbody* rig = myRig.get()) {
        rig->setIsKinematic(_isKinematicBeforePause);
        rig->setVelocity(_velBeforePause);
        rig->setAngularVelocity(_angleVelBeforePause);
    }
    if (playerAct) playerAct->paused = false;
    _paused = false;
    if (player && player->ani) player->ani->setPaused(false);
}

engine::Routine BaseAI::calPassedTime() {
    co_await engine::nextFrame();
    for (;;) {
        if (!_paused) _passedTime += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
}

// dis must be positive, since pushAwayFrom divides by its square. A friend is checked against one
// list, an opponent against two, so an opponent can be moved twice in one frame.
void BaseAI::avoidOverlapWithPlayers(float dis) {
    const KickSession* session = KickSession::instance();
    if (!session || !player || dis <= 0) return;
    const Vector3 own = player->armatureTrans ? player->armatureTrans->position() : myTrans->position();
    const bool friendSide = player->isFriend();
    pushAwayFrom(friendSide ? session->enemeysAndKeeper : session->teamMatesAndKeeper, _otherSideBodies, own,
                 dis, 3.5f, 2.5f, false);
    if (friendSide) return;
    // Among his own side an opponent gives way more gently, measured from his root.
    pushAwayFrom(session->enemeys, _ownSideBodies, myTrans->position(), dis, 1.5f, 1.0f, true);
}

// Only the part past the inline entries goes to the vector: a list of 20 needs 4 there. It never
// shrinks, so entries already looked up are kept.
void BaseAI::BodyCache::fit(std::size_t size) {
    if (size > kInline && beyond.size() < size - kInline) beyond.resize(size - kInline);
}

// An entry is good only while the same object stands at place i. When the list shifts, the id
// differs and the body is looked up again. An object without an APlayer is remembered as null and
// not searched again while it keeps its place.
const APlayer* BaseAI::BodyCache::of(std::size_t i, const engine::GameObject& go) {
    fit(i + 1);
    Entry& e = i < kInline ? inlined[i] : beyond[i - kInline];
    if (!(e.object == go.objectId())) {
        e.object = go.objectId();
        e.body = go.getComponent<APlayer>();
    }
    return e.body.get();
}

// List order decides who is avoided, not nearness: the first player within reach ends the search.
// Height is left out of the distance, so the push stays level.
bool BaseAI::pushAwayFrom(const std::vector<engine::Ref<engine::GameObject>>& list, BodyCache& cache,
                          Vector3 from, float dis, float spdNear, float spdFar, bool moveBody) {
    const float disSq = dis * dis;
    const engine::GameObject* self = gameObject();
    cache.fit(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::GameObject* other = list[i].get();
        if (!other || other == self) continue;
        const APlayer* body = cache.of(i, *other);
        const BaseAI* state = body ? body->currentAI.get() : nullptr;
        if (!state || !state->needAvoidOverlap()) continue;
        const Vector3 otherArm =
            body->armatureTrans ? body->armatureTrans->position() : other->transform()->position();
        const Vector3 away{from.x - otherArm.x, 0.0f, from.z - otherArm.z};
        const float sq = away.sqrMagnitude();
        if (sq > disSq) continue;
        // The blend runs on squared distances, so speed falls slowly near the centre. With dis 1
        // and a gap of 0.5 the share is 0.25, and speeds 3.5 to 2.5 give 3.25; a 0.02 s frame then
        // moves 0.065.
        const float spd = engine::Mathf::Lerp(spdNear, spdFar, sq / disSq);
        const Vector3 step = away.normalized() * (engine::Time::deltaTime() * spd);
        engine::Rigidbody* rig = myRig.get();
        if (moveBody && rig && !rig->isKinematic())
            rig->setPosition(rig->position() + step);
        else
            myTrans->setPosition(myTrans->position() + step);
        return true;
    }
    return false;
}

void BaseAI::addHitBallHandler(BallTrigger::Handler handler) {
    addTouchHandler(false, std::move(handler));
}

void BaseAI::addHitBallStayHandler(BallTrigger::Handler handler) {
    addTouchHandler(true, std::move(handler));
}

void BaseAI::addCollideBallHandler(EnemeyCollideBallDetector::Callbacks::Callback callback) {
    addDetectorHandler(false, std::move(callback));
}

void BaseAI::addCollideBallStayHandler(EnemeyCollideBallDetector::Callbacks::Callback callback) {
    addDetectorHandler(true, std::move(callback));
}

// The reference holds only until the next registration, as growing the vector may move its
// elements. Code that runs later must keep the index instead.
BaseAI::Registration& BaseAI::newRegistration() {
    const std::size_t i = _registrationCount++;
    if (i < kInlineRegistrations) return _registrations[i];
    return _moreRegistrations.emplace_back();
}

BaseAI::Registration* BaseAI::registration(std::size_t i) {
    if (i >= _registrationCount) return nullptr;
    return i < kInlineRegistrations ? &_registrations[i] : &_moreRegistrations[i - kInlineRegistrations];
}

void BaseAI::addTouchHandler(bool stay, BallTrigger::Handler handler) {
    BallTrigger* t = player ? player->trigger.get() : nullptr;
    if (!t) {
        engine::Log::error("BaseAI on " + name() + ": no ball sensor for a touch handler");
        return;
    }
    // Taken before newRegistration raises the count, so it is the index the new entry receives.
    const auto i = static_cast<std::uint32_t>(_registrationCount);
    Registration& r = newRegistration();
    r.trigger = t;
    r.stay = stay;
    r.touch = std::move(handler);
    // A state already gone when a copied list reaches its handler is skipped. The handler runs from a
    // copy: it may register more.
    auto call = [self = engine::Ref<BaseAI>(this), i](BallTrigger& trigger, TouchPoint point) {
        BaseAI* state = self.get();
        const Registration* found = state ? state->registration(i) : nullptr;
        if (!found) return;
        const BallTrigger::Handler h = found->touch;
        h(trigger, point);
    };
    BallTrigger::Handlers& list = stay ? t->onHitBallStayHandler : t->onHitBallHandler;
    r.token = list.add(call);
}

// Works as addTouchHandler does, but the relay sits on the player's own object.
// BasePlayer::setIsFriend(false) adds it, so that call has to come before an opponent's state
// registers here.
void BaseAI::addDetectorHandler(bool stay, EnemeyCollideBallDetector::Callbacks::Callback callback) {
    EnemeyCollideBallDetector* d = getComponent<EnemeyCollideBallDetector>();
    if (!d) {
        engine::Log::error("BaseAI on " + name() + ": no body contact relay for a ball handler");
        return;
    }
    const auto i = static_cast<std::uint32_t>(_registrationCount);
    Registration& r = newRegistration();
    r.detector = d;
    r.stay = stay;
    r.collide = std::move(callback);
    auto call = [self = engine::Ref<BaseAI>(this), i] {
        BaseAI* state = self.get();
        const Registration* found = state ? state->registration(i) : nullptr;
        if (!found) return;
        const EnemeyCollideBallDetector::Callbacks::Callback c = found->collide;
        c();
    };
    EnemeyCollideBallDetector::Callbacks& list = stay ? d->onHitBallStayHandler : d->onHitBallHandler;
    r.token = list.add(call);
}

// A finished wait leaves id 0 behind, so find(0) yields a slot to reuse, inline ones first; only
// when none is free does the vector grow. The label joins both parts and cuts at 56 characters: 20
// of what leave room for 36 of aniName.
BaseAI::OnceWaits::Id BaseAI::OnceWaits::add(std::function<void()> onDone, std::string_view what,
                                             std::string_view aniName) {
    Slot* slot = find(0);
    if (!slot) slot = &_beyond.emplace_back();
    if (++_last == 0) ++_last;  // 0 marks a free slot
    slot->id = _last;
    slot->onDone = std::move(onDone);
    slot->labelSize = 0;
    for (std::string_view part : {what, aniName}) {
        const std::size_t n = std::min(part.size(), slot->label.size() - slot->labelSize);
        std::copy_n(part.data(), n, slot->label.data() + slot->labelSize);
        slot->labelSize += n;
    }
    return slot->id;
}

// An id of 0 matches a free slot. add relies on that, while pending, label and take rule out 0
// first so that a free slot never passes for a wait.
const BaseAI::OnceWaits::Slot* BaseAI::OnceWaits::find(Id id) const {
    for (const Slot& s : _inlined) {
        if (s.id == id) return &s;
    }
    for (const Slot& s : _beyond) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

BaseAI::OnceWaits::Slot* BaseAI::OnceWaits::find(Id id) {
    return const_cast<Slot*>(std::as_const(*this).find(id));
}

bool BaseAI::OnceWaits::pending(Id id) const {
    return id != 0 && find(id);
}

// The view points into the slot, so it must be used before the slot is filled again or the vector
// grows.
std::string_view BaseAI::OnceWaits::label(Id id) const {
    const Slot* slot = id != 0 ? find(id) : nullptr;
    return slot ? std::string_view(slot->label.data(), slot->labelSize) : std::string_view();
}

// The slot is freed before the caller runs the work, so work that starts another wait may reuse
// it. Moving the function out also makes a second take with the same id return an empty one, so
// the work runs once at most.
std::function<void()> BaseAI::OnceWaits::take(Id id) {
    Slot* slot = id != 0 ? find(id) : nullptr;
    if (!slot) return nullptr;
    slot->id = 0;
    return std::exchange(slot->onDone, nullptr);
}
