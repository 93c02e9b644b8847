/*
 * Runs the scorer along a direction picked in start(), then turns the run into a slide whose speed
 * is led down to zero. update() drives the run until its time is up and calls slide() once; from
 * then on fixedUpdate() owns the velocity and a delayed call adds the trails. checkStagger() runs
 * beside this as a routine and relies on the time and end point that start() stores before
 * launching it.
 */
#include "ai/field/SlideCeleAI.h"

#include <algorithm>

#include "ai/field/FieldAI.h"
#include "ai/field/SlideTrail.h"
#include "career/K4RLeagueMatch.h"
#include "core/ACam.h"
#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/HeadProcedulAni.h"
#include "core/K4RReplayEventData.h"
#include "core/K4RReplayManager.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr auto kUpright =
    engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
constexpr float kSweepRadius = 0.3f;  // m
constexpr float kSweepDis = 16;       // m
constexpr float kBrush = 0.5f;        // m

bool cornorCam() {
    const ACam* cam = KickSceneInit::enabledCam();
    return cam && cam->isCornorCam();
}

// The "ShoesBottom" point beside a leg collider, under the same foot.
engine::Transform* shoeOf(const engine::Ref<engine::Collider>& leg) {
    // The point is a sibling of the collider, so the search starts from the collider's parent.
    // Null when the leg, its parent or the point is absent, and the caller then skips that boot.
    engine::Transform* foot = leg ? leg->transform()->parent() : nullptr;
    return foot ? foot->find("ShoesBottom") : nullptr;
}

}  // namespace

Vector3 SlideCeleAI::chooseRunDir(Vector3 d, bool cornor) const {
    const Vector3 from = myTrans->position();
    const int mask = Layers::maskOf(Layers::FRIEND) | Layers::maskOf(Layers::ENEMEY);
    for (int i = -1; i < 9; ++i) {
        // Pass -1 tries d as it is; then i = 0 gives -35 degrees, i = 4 gives 0 and i = 8 gives
        // +35. The order decides: the first free direction wins, even if a later one lies nearer
        // to d.
        const Vector3 c = i < 0 ? d : fieldai::turned(d, -35 + 8.75f * static_cast<float>(i));
        if (cornor && c.z > 0) continue;
        if (!engine::Physics::CapsuleCast(from, from + Vector3::up, kSweepRadius, c, kSweepDis, mask))
            return c;
    }
    return d;
}

void SlideCeleAI::start() {
    BaseAI::start();
    if (myRig) {
        // Yaw stays free during the run; slide() freezes it as well.
        myRig->setConstraints(kUpright);
        myRig->setIsKinematic(false);
    }
    if (playerAct) {
        playerAct->Reset();
        playerAct->setAniControlBySpeed(true);
    }
    const Vector3 p = myTrans->position();
    const bool cornor = cornorCam();
    Vector3 target;
    if (cornor) {
        target = p + fieldai::turned({0, 0, -1}, engine::Random::Range(-45.0f, 45.0f)) * RUN_DIS;
        // Only x is clamped, so z still falls by 14.1 to 20 m and the direction keeps pointing
        // towards -z. The clamped target serves only to give that direction: the end point is laid
        // RUN_DIS along the chosen one below.
        target.x = engine::Mathf::Clamp(target.x, GameConfig::doorPos.x - CORNOR_X_RANGE,
                                        GameConfig::doorPos.x + CORNOR_X_RANGE);
    } else {
        const Vector3 base = GameConfig::doorPos.z - p.z > 18 ? Vector3::forward : Vector3::back;
        target = p + fieldai::turned(base, engine::Random::Range(-45.0f, 45.0f)) * RUN_DIS;
    }
    target.y = 0;
    runDir = chooseRunDir(flat(target - p).normalized(), cornor);
    celebratePos = p + runDir * RUN_DIS;
    celebrateTime = engine::Time::time();
    // Only for a run that starts well behind him, over 120 degrees from where he faces, and only
    // if he does not carry the component already.
    if (angle(flat(celebratePos - p), myTrans->forward()) > 120 && !getComponent<HeadProcedulAni>())
        gameObject()->addComponent<HeadProcedulAni>()->type = HeadProcedulAni::RUNNING;
    startRoutine(checkStagger());
}

void SlideCeleAI::update() {
    // _canMove turns false as the slide begins, which ends all work here and keeps slide() from
    // being called again on a later frame.
    if (_replaced || !_canMove || !player) return;
    if (!_isSlide && engine::Time::time() - celebrateTime > RUN_TIME) {
        _canMove = false;
        slide();
        return;
    }
    if (!_isSlide && moveComp)
        moveComp->moveUpdate(celebratePos, player->maxSpd, 0, ArriveMoveEnum::IMMDIATELY_STOP);
}

// Speed stops choosing the animation before the slide clip is faded in. The velocity and time
// taken here are the starting point of the slowdown in fixedUpdate(), so they must be set in the
// same call that sets _isSlide.
void SlideCeleAI::slide() {
    if (playerAct) playerAct->setAniControlBySpeed(false);
    const bool finalChance = K4RLeagueMatch::instance() && K4RLeagueMatch::isFinalChance();
    if (player && player->ani)
        player->ani->crossFade(finalChance ? "PlayerCeleSlide" : "PlayerCeleSlide2", 0.25f);
    if (myRig) myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    _isSlide = true;
    slideStartTime = engine::Time::time();
    slideStartVel = myRig ? myRig->velocity() : Vector3::zero;
    invoke(
        "createTrail", [this] { createTrail(); }, TRAIL_AFTER);
}

void SlideCeleAI::fixedUpdate() {
    if (!_isSlide || !myRig) return;
    myRig->setAngularVelocity(Vector3::zero);
    // p is the share of the slide that has passed: at 0.9 s it is 0.5, so a start of 6 m/s is down
    // to 3. The whole vector is written in every physics step, so the slide follows this curve
    // whatever a collision did to his velocity in between.
    const float p = (engine::Time::time() - slideStartTime) / SLIDE_TIME;
    myRig->setVelocity(Vector3::Lerp(slideStartVel, Vector3::zero, p));
}

void SlideCeleAI::createTrail() {
    if (!basePlayer || basePlayer->playerLegs.size() < 2) return;
    for (int i = 0; i < 2; ++i) {
        if (engine::Transform* shoe = shoeOf(basePlayer->playerLegs[i]))
            SlideTrail::create(shoe->gameObject());
    }
    // Without a recorder the trails are still shown; only the replay event is left out.
    K4RReplayManager* recorder = K4RReplayManager::instance();
    if (!recorder) return;
    const auto& friends = recorder->friendsForRecording;
    const auto it =
        std::find_if(friends.begin(), friends.end(), [this](const engine::Ref<engine::GameObject>& body) {
            return myTrans && body.get() == myTrans->gameObject();
        });
    // The event names the scorer by his place in the recorded list, or -1 when he is not in it.
    const int index = it == friends.end() ? -1 : static_cast<int>(it - friends.begin());
    recorder->addEvent(K4RReplayEventData::slideTrail(recorder->lastFrame(), index));
}

engine::Routine SlideCeleAI::checkStagger() {
    const KickSession* s = fieldai::session();
    while (s && engine::Time::time() - celebrateTime <= STAGGER_WINDOW) {
        // Until he has turned to within 20 degrees of the run, nobody near him counts as brushed,
        // but the 0.8 s window is already running.
        if (angle(flat(celebratePos - myTrans->position()), myTrans->forward()) <= 20) {
            const Vector3 me = myTrans->position();
            auto brushes = [&](const engine::Ref<engine::GameObject>& go) {
                if (!go || go.get() == gameObject()) return false;
                const APlayer* p = go->getComponent<APlayer>();
                // The other player is measured at his armature when he has one, otherwise at his
                // root. Height is ignored: an offset of 0.3 m in x and 0.4 m in z is exactly 0.5 m
                // and still counts.
                const Vector3 at =
                    p && p->armatureTrans ? p->armatureTrans->position() : go->transform()->position();
                return flat(at - me).magnitude() <= kBrush;
            };
            const bool found = std::any_of(s->enemeys.begin(), s->enemeys.end(), brushes) ||
                               std::any_of(s->teamMates.begin(), s->teamMates.end(), brushes);
            if (found) {
                if (!_isSlide && !_staggered && player && player->ani && player->ani->animator()) {
                    player->ani->animator()->setTrigger("RunStagger2");
                    _staggered = true;
                }
                // The first brush ends the routine, even when no animator could take the trigger,
                // so a second stagger cannot follow.
                co_return;
            }
        }
        co_await engine::nextFrame();
        // He may have been given another state during the wait, so that is checked before anything
        // is touched, and the session is fetched afresh as the old pointer may no longer hold.
        if (_replaced) co_return;
        s = fieldai::session();
    }
}
