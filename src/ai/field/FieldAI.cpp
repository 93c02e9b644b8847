/*
 * Gives the field states their shared lookups, animation waits and two opponent reactions. Lookups
 * answer null or 0 when something is absent, so callers can chain them. A wait is registered in
 * the state's onceWaits under an id that both the animation's callback and a timeout routine hold;
 * whichever comes first takes the work, and the other finds nothing. The two reactions apply only
 * before the first ball is ready, and on true they have already installed the next state, so the
 * caller must stop there.
 */
#include "ai/field/FieldAI.h"

#include <cmath>
#include <string>
#include <utility>

#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/UrgentAcceptBallAI.h"
#include "ai/shot/SlideTacleAI.h"
#include "controls/FakeMovingBall.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/KickLevelData.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/PlayerAct.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace fieldai {

Vector3 turned(Vector3 b, float degrees) {
    return engine::Quaternion::Euler(0, degrees, 0) * b;
}

KickSession* session() {
    return KickSession::instance();
}

const KickLevelData* levelData() {
    return LevelDataGenerator::data();
}

bool isPassKick() {
    const KickLevelData* d = levelData();
    return d && d->isPass();
}

bool isPlayer(const BaseAI& state, const engine::GameObject* go) {
    return go && go == state.gameObject();
}

// An unknown animation counts as 0 s long, which leaves playThen waiting only for its margin and
// any fixed fade.
float aniLength(const BaseAI& state, std::string_view aniName) {
    const AniControler* ani = state.player ? state.player->ani.get() : nullptr;
    const engine::Animator* a = ani ? ani->animator() : nullptr;
    return a && a->hasState(aniName) ? a->stateLength(aniName) : 0.0f;
}

void enableAnimator(BaseAI& state) {
    AniControler* ani = state.player ? state.player->ani.get() : nullptr;
    engine::Animator* a = ani ? ani->animator() : nullptr;
    if (a && !a->enabled()) a->setEnabled(true);
}

namespace {

// Runs the wait's work unless it ran or the state was replaced.
void runOnce(const engine::Ref<BaseAI>& self, BaseAI::OnceWaits::Id id) {
    BaseAI* state = self.get();
    if (!state || state->replaced()) return;
    // The work is held in a local while it runs, so it stays alive even when it replaces the state
    // that registered it.
    if (std::function<void()> onDone = state->onceWaits.take(id)) onDone();
}

// Counts the state's unfrozen time itself: a state may stop its clock.
engine::Routine wayOut(BaseAI& state, BaseAI::OnceWaits::Id id, float wait) {
    // Paused frames add nothing, so a wait of 2 s interrupted by a 5 s freeze ends about 7 s after
    // it began.
    for (float waited = 0; waited < wait;) {
        co_await engine::nextFrame();
        if (!state.paused()) waited += engine::Time::deltaTime();
    }
    // Usually the animation's end came first and the work is gone; then the routine leaves without
    // a warning.
    if (!state.onceWaits.pending(id) || state.replaced()) co_return;
    const AniControler* ani = state.player ? state.player->ani.get() : nullptr;
    engine::Log::warning(state.name() + ": " + std::string(state.onceWaits.label(id)) +
                         " never came; carrying on (the animator is in " +
                         (ani && ani->animator() ? ani->animator()->currentStateName() : std::string("?")) +
                         ")");
    runOnce(engine::Ref<BaseAI>(&state), id);
}

}  // namespace

std::function<void()> endOnce(BaseAI& state, std::function<void()> onDone, float wait, std::string_view what,
                              std::string_view aniName) {
    // Registered before the routine starts, because the routine needs the id to find its work.
    const BaseAI::OnceWaits::Id id = state.onceWaits.add(std::move(onDone), what, aniName);
    state.startRoutine(wayOut(state, id, wait));
    return [self = engine::Ref<BaseAI>(&state), id] { runOnce(self, id); };
}

void playThen(BaseAI& state, std::string_view aniName, std::function<void()> onDone, Fade fade,
              float fadeValue) {
    // A normalized fade is a share of the animation's length, a fixed one is in seconds. For a 2 s
    // animation and a value of 0.25 that is 0.5 s or 0.25 s, so the timeout becomes 3 s or 2.75 s.
    const float fadeSeconds = fade == Fade::FIXED        ? fadeValue
                              : fade == Fade::NORMALIZED ? fadeValue * aniLength(state, aniName)
                                                         : 0.0f;
    // The wait is set up before the controller is checked, so without a controller onDone still
    // comes through the timeout and the state can't hang.
    auto once = endOnce(state, std::move(onDone), aniLength(state, aniName) + fadeSeconds + ANI_END_MARGIN,
                        "the end of ", aniName);
    AniControler* ani = state.player ? state.player->ani.get() : nullptr;
    if (!ani) return;
    switch (fade) {
        case Fade::NONE:
            ani->play(aniName, once);
            break;
        case Fade::NORMALIZED:
            ani->crossFade(aniName, fadeValue, once);
            break;
        case Fade::FIXED:
            ani->crossFadeInFixedTime(aniName, fadeValue, once);
            break;
    }
}

bool pushedAwayByKicker(BaseAI& state) {
    const KickSession* s = session();
    if (!s || s->isFirstBallReady || !state.player || !state.myRig) return false;
    const engine::GameObject* kicker = s->playerKicker.get();
    const engine::Rigidbody* kickerRig = kicker ? kicker->getComponent<engine::Rigidbody>() : nullptr;
    if (!kickerRig || kickerRig->velocity().sqrMagnitude() < 2) return false;
    const engine::Transform& k = *kicker->transform();
    engine::Transform& me = *state.myTrans;
    const Vector3 v = flat(me.position() - k.position());
    const float m = v.magnitude();
    if (!(m < 0.55f)) return false;
    // He is pushed to whichever side of the striker he is already on; exactly in line, to the
    // left.
    const Vector3 side = Vector3::Dot(k.right(), v) > 0 ? k.right() : -k.right();
    // Halfway between straight away and sideways, and not normalized: directly in front of the
    // striker its length is about 0.71, which slows the push by as much.
    const Vector3 dir = flat(Vector3::Lerp(v.normalized(), side, 0.5f));
    // The closer, the harder: 3 m/s at no distance, 2 at 0.275 m, 1 at the edge of 0.55 m.
    const float spd = engine::Mathf::Lerp(3, 1, m / 0.55f);
    if (angle(me.forward(), dir) < 60) {
        state.myRig->setVelocity(dir * spd);
        if (dir.sqrMagnitude() > 0) me.setForward(dir);
        auto* next = state.player->setAI<PlayerPlayAniAI>();
        next->watchBall = true;
        next->aniName = "RunStagger3";
        next->init();
        return true;
    }
    // Facing against the push he keeps his state and is only shifted for this frame. The false
    // return lets the caller's other checks go on.
    me.setPosition(me.position() + dir * (spd * engine::Time::deltaTime()));
    return false;
}

bool interceptScriptedPass(BaseAI& state, float startTime) {
    const KickSession* s = session();
    if (!s || !state.ball || !state.ballTrans || !state.player || !state.myRig) return false;
    if (engine::Time::time() - startTime < 0.1f || s->isFirstBallReady) return false;
    const FakeMovingBall* fake = state.ball->getComponent<FakeMovingBall>();
    if (!fake) return false;
    const Vector3 u = fake->ballVel();
    // At 10 m/s this looks 1 m ahead of the ball. The velocity comes from the FakeMovingBall
    // component that is moving it.
    const Vector3 q = state.ballTrans->position() + u * 0.1f;
    if (q.y > 1.1f) return false;
    const Vector3 me = state.myTrans->position();
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Standing almost still with the nearest team-mate over 5 m away, he does not step in.
    if (status && status->nearestTeamMateDis > 5 && flat(state.myRig->velocity()).magnitude() < 1)
        return false;
    const Vector3 b = flat(state.ballTrans->position() - me);
    if (!(b.magnitude() >= 0.5f && b.magnitude() < 2)) return false;
    const Vector3 d = flat(q - me);
    // His own running over the same 0.1 s is taken off: a point 1.6 m away at 4 m/s leaves 1.2 m,
    // too near for a slide, so he takes the urgent touch.
    const float m = d.magnitude() - 0.1f * state.myRig->velocity().magnitude();
    if (m < 0.5f || m > 2) return false;
    const float a = angle(d, state.myTrans->forward());
    if (a > 40 || std::abs(angle(b, flat(u)) - 90) > 45) return false;
    // While the ball is within 2 m of the kicker it is left to him.
    if (const engine::GameObject* kicker = s->playerKicker.get();
        kicker && (kicker->transform()->position() - state.ballTrans->position()).magnitude() <= 2)
        return false;
    if (state.playerAct) state.playerAct->setLookAtTarget(nullptr);
    if (a < 35 && m > 1.25f) {
        auto* slide = state.player->setAI<SlideTacleAI>();
        slide->targetPos = q;
        slide->init();
    } else {
        auto* urgent = state.player->setAI<UrgentAcceptBallAI>();
        urgent->estPos = q;
        urgent->init();
    }
    return true;
}

}  // namespace fieldai
