/*
 * Decides whether the ball holder may be offered a dribble by hand, and runs that offer from
 * creation to removal. tryCreate checks the moment and puts the component on an object of its own;
 * start then works out the free directions and lays one arrow for each. A tapped arrow calls back
 * into onDribbleDirChoosed, which starts the dribble and raises the session's manuDribbles, the
 * count that makes tryCreate refuse from then on. Until then lateUpdate shows or hides the arrows
 * with the drag and ends the offer once a shot is selected.
 */
#include "controls/DribbleTalent.h"

#include "controls/AIStateKinds.h"
#include "controls/DragBallDirtection.h"
#include "controls/DribbleDirFinder.h"
#include "controls/DribbleTalentDirIndicator.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/StateNames.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

namespace {

constexpr float kNearGoal = 11;  // m from the goal centre
constexpr float kGoalCone = 35;  // degrees about the way to goal
constexpr float kBallAhead = 6;  // m: where the touch leaves the ball
constexpr float kCapsuleRadius = 0.6f;

// Drops the height, so that angles and distances taken from the result are measured along the
// pitch.
Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

Vector3 ballPos() {
    const Ball* ball = Ball::instance();
    return ball ? ball->transform()->position() : Vector3::zero;
}

// Null both when nobody holds the ball and when the holder has no APlayer, so callers need one
// test.
APlayer* holderOf(const KickSession& session) {
    engine::GameObject* holder = session.HoldingBallTeamMate();
    return holder ? holder->getComponent<APlayer>() : nullptr;
}

bool offerMode(KickGameMode mode) {
    return isClubMatch(mode) || mode == KickGameMode::TEST_LEAGUE || mode == KickGameMode::TUTO;
}

bool cameToTheBall(ShootType action) {
    return action == ShootType::RUN_TO_BALL_TO_ACCEPT || action == ShootType::DRIBBLE ||
           action == ShootType::ACCEPET_BALL;
}

// Near the goal a dribble at it is no dribble: that is what the shot is for.
bool tooNearGoal(Vector3 dir) {
    // Both conditions must hold. With the ball 10 m from the goal centre, a direction 30 degrees
    // off the way to goal is refused and one 40 degrees off is kept; at 12 m neither is refused
    // here.
    const Vector3 ball = ballPos();
    return Vector3::Angle(dir, flat(GameConfig::doorPos - ball)) < kGoalCone &&
           Vector3::Distance(ball, GameConfig::doorPos) < kNearGoal;
}

Vector3 rootOf(const engine::GameObject& player) {
    const APlayer* body = player.getComponent<APlayer>();
    return body && body->armatureTrans ? body->armatureTrans->position() : player.transform()->position();
}

}  // namespace

// The cheap tests of session, mode and ball come before those of the holder. A returned offer can
// still come to nothing, because the directions are not looked at until start.
DribbleTalent* DribbleTalent::tryCreate(DragBallDirtection* dragBallControl) {
    const KickSession* session = KickSession::instance();
    if (!session || session->manuDribbles > 0) return nullptr;
    if (!offerMode(KickSession::mode) || !cameToTheBall(session->lastAction)) return nullptr;
    if (ballPos().y > MAX_BALL_HEIGHT) return nullptr;
    if (dragBallControl && dragBallControl->restrainToShootDir) return nullptr;
    const APlayer* holder = holderOf(*session);
    if (!holder || !holder->grounded) return nullptr;
    const engine::Animator* animator = holder->ani ? holder->ani->animator() : nullptr;
    if (animator && animator->isCurrentState(StateNames::RUN_STAGGER)) return nullptr;
    auto* offer = engine::GameObject::create(OBJECT_NAME)->addComponent<DribbleTalent>();
    offer->_dragBallControl = dragBallControl;
    return offer;
}

std::vector<Vector3> DribbleTalent::offeredDirs(const APlayer& holder) {
    // The facing may point up to 110 degrees from up-pitch, a turned direction no more than 90. A
    // holder facing 60 degrees off keeps his facing and the turn that ends at 15 degrees, but
    // loses the one that ends at 105.
    const Vector3 F = holder.transform()->forward();
    std::vector<Vector3> dirs;
    if (Vector3::Angle(F, Vector3::forward) < 110 && !tooNearGoal(F)) dirs.push_back(F);
    for (float turn : {45.0f, -45.0f}) {
        const Vector3 d = engine::Quaternion::Euler(0, turn, 0) * F;
        if (Vector3::Angle(d, Vector3::forward) <= 90 && !tooNearGoal(d)) dirs.push_back(d);
    }
    // The physics casts are left to the end, so they run just for directions that passed the angle
    // tests.
    std::erase_if(dirs, [&holder](Vector3 d) { return !checkDirEnable(holder, d); });
    return dirs;
}

// Works from the cheapest test to the dearest. The direction need not be a unit vector, but a zero
// one is refused.
bool DribbleTalent::checkDirEnable(const APlayer& holder, Vector3 dir) {
    const Vector3 ball = ballPos();
    const Vector3 P = holder.transform()->position();
    const Vector3 F = holder.transform()->forward();
    // From the small penalty area a touch back down the pitch is refused.
    if (MatchHelper::isInSmallPenaltyArea(ball) && Vector3::Angle(dir, Vector3::back) < 80) return false;
    const float a = Vector3::Angle(dir, F);
    // The sharper the turn, the lower the ball must be: above 1 m nothing beyond 90 degrees, above
    // 0.5 m nothing beyond 135. The directions from offeredDirs lie within 45 degrees of the
    // facing, so this concerns other callers.
    if (a > 90 && ball.y > 1) return false;
    if (a > 135 && ball.y > 0.5f) return false;
    dir = dir.normalized();
    if (dir == Vector3::zero) return false;
    // The ball is tested 6 m ahead of itself, the holder 5 m ahead of himself, since the touch
    // sends the ball further than he runs.
    if (DribbleDirFinder::isOut(ball + dir * kBallAhead)) return false;
    const Vector3 E = P + dir * TOUCH_DIS;
    if (E.z >= GameConfig::doorPos.z - 1) return false;
    const int mask = Layers::maskOf(Layers::ENEMEY) | Layers::maskOf(Layers::KEEPER);
    // The ray runs 1 m above the holder's position; the capsule sweeps his width from there down
    // to his feet.
    if (engine::Physics::Raycast(P + Vector3::up, dir, TOUCH_DIS, mask)) return false;
    if (engine::Physics::CapsuleCast(P, P + Vector3::up, kCapsuleRadius, dir, TOUCH_DIS, mask)) return false;
    if (const KickSession* session = KickSession::instance()) {
        // Catches players the casts miss: within 1.5 m of where he ends up, or close to the ball
        // and near his line. The distance is taken from the ball but the angle from the holder.
        // Someone 4 m from the ball blocks at 10 degrees off, but at 20 degrees just when he is
        // near the end point.
        for (const auto& other : session->enemeysAndKeeper) {
            if (!other) continue;
            const Vector3 A = rootOf(*other);
            const float toBall = flat(A - ball).magnitude();
            const float off = Vector3::Angle(flat(A - P), flat(dir));
            if (Vector3::Distance(A, E) < 1.5f || (toBall <= 4.5f && off < 15) ||
                (toBall <= 2.5f && off < 30))
                return false;
        }
    }
    const ACam* cam = KickSceneInit::enabledCam();
    if (!cam || !cam->isCornorCam()) return true;
    // Under the corner camera a turn beyond 120 degrees is refused when he also faces more than
    // 120 degrees away from the goal.
    return Vector3::Angle(F, flat(GameConfig::doorPos - P)) <= 120 || Vector3::Angle(dir, F) <= 120;
}

void DribbleTalent::start() {
    const KickSession* session = KickSession::instance();
    const APlayer* holder = session ? holderOf(*session) : nullptr;
    const std::vector<Vector3> dirs = holder ? offeredDirs(*holder) : std::vector<Vector3>{};
    if (dirs.empty()) {
        engine::destroy(gameObject());
        return;
    }
    const Vector3 at = holder->transform()->position() + Vector3{0, ARROW_LIFT, 0};
    for (Vector3 d : dirs) {
        if (DribbleTalentDirIndicator* arrow = DribbleTalentDirIndicator::create(at, d, this))
            indicators.emplace_back(arrow->gameObject());
    }
}

// A short drag changes nothing, so arrows hidden by a long one stay hidden until the button is
// released.
void DribbleTalent::lateUpdate() {
    const DragBallDirtection* drag = _dragBallControl.get();
    if (drag && drag->isDragingBall() && drag->dragLongEnough()) {
        showArrows(false);
    } else if (!engine::Input::getMouseButton(0)) {
        showArrows(true);
    }
    const KickSession* session = KickSession::instance();
    if (!session || session->powerAndDirSelected) engine::destroy(gameObject());
}

void DribbleTalent::onDribbleDirChoosed(DribbleTalentDirIndicator& chosen) {
    KickSession* session = KickSession::instance();
    APlayer* holder = session ? holderOf(*session) : nullptr;
    if (!holder) return;
    session->setPlaying(true);
    DribbleStart start;
    start.firstDribbleDir = holder->transform()->forward();
    start.isFromRunToBall = false;
    start.forceDribbleDir = chosen.dir;
    DribbleAIKind::start(*holder, start);
    // Counted when the dribble starts, so a later tryCreate in this session returns null.
    session->manuDribbles += 1;
    for (const auto& arrow : indicators) {
        if (arrow && arrow.get() != chosen.gameObject()) arrow->setActive(false);
    }
    // Without this, lateUpdate would show the unchosen arrows again, or remove the offer before
    // the chosen arrow's effect has run its second.
    setEnabled(false);
    engine::destroy(gameObject(), REMOVE_AFTER);
}

void DribbleTalent::showArrows(bool on) {
    for (const auto& arrow : indicators) {
        if (arrow) arrow->setActive(on);
    }
}

// The arrows are objects of their own, not children of the offer, so they have to be destroyed
// here.
void DribbleTalent::onDestroy() {
    for (const auto& arrow : indicators) {
        if (arrow) engine::destroy(arrow.get());
    }
    indicators.clear();
}
