/*
 * Sets up a kick in which the ball is passed to the kicker where he stands. start() draws the
 * meeting height, asks getBallMoveDir() for a free direction, places the kicker beside the ball
 * and launches a FakeMovingBall that arrives after ballComeTime. Control then passes on within the
 * same call: to an auto shot, to FriendJumpUpAI for a header, or to WaitBallToAcceptAI when
 * canPassToTeamMate() finds nobody. The draws share one seeded randomer, so adding, dropping or
 * reordering one changes the picks after it.
 */
#include "ai/shot/WaitBallToShootAI.h"

#include <cmath>

#include "ai/KickCommands.h"
#include "ai/field/FriendJumpUpAI.h"
#include "ai/field/FriendRunForwardAI.h"
#include "ai/field/WaitBallToAcceptAI.h"
#include "ai/shot/SetUpRules.h"
#include "ai/shot/StateUtil.h"
#include "controls/FakeMovingBall.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace {

constexpr float kBlockAngle = 20;  // degrees about a pass direction kept free of players
constexpr float kBlockDis = 15;

// The goal in the scene takes precedence; the configured position serves when no door transform is
// set.
Vector3 goalPos(const BaseAI& state) {
    return state.doorTrans ? state.doorTrans->position() : GameConfig::doorPos;
}

// No player but the kicker within kBlockAngle of dir seen from the ball and within kBlockDis of it.
bool passLaneFree(Vector3 ball, Vector3 dir, const engine::GameObject* kicker) {
    const KickSession* s = KickSession::instance();
    if (!s) return true;
    const auto blocks = [&](const engine::GameObject* p) {
        if (!p || p == kicker) return false;
        const Vector3 to = StateUtil::flat(p->transform()->position() - ball);
        // The angle counts to both sides of dir, so the lane is a 40-degree wedge. A player 10
        // ahead and 3 aside is at about 17 degrees and blocks; at 4 aside he is at about 22 and
        // does not.
        return to.magnitude() <= kBlockDis && Vector3::Angle(to, dir) <= kBlockAngle;
    };
    for (const auto& p : s->enemeysAndKeeper)
        if (blocks(p.get())) return false;
    for (const auto& p : s->teamMates)
        if (blocks(p.get())) return false;
    return true;
}

}  // namespace

bool isMateNear(Vector3 ball) {
    const KickSession* s = KickSession::instance();
    if (!s || s->teamMates.size() <= 1 || !s->teamMates[1]) return false;
    const Vector3 mate = s->teamMates[1]->transform()->position();
    // With the ball at z 30, a mate at z 26 still counts and one at z 25 does not, however close
    // he is.
    return mate.z >= ball.z - 4 && Vector3::Distance(mate, ball) <= 16;
}

void WaitBallToShootAI::start() {
    BaseAI::start();
    KickSession* s = KickSession::instance();
    if (!s || !ball || !ballTrans || !player) return;
    s->isPlayingAni = true;
    ballComeTime = 1;
    const Vector3 B = ballTrans->position();
    const Vector3 G = StateUtil::flat(goalPos(*this) - B).normalized();
    // The signs are dropped, so mirrored spots share a seed: (3, 0, 20) and (-3, 0, 20) both give
    // 23.
    randomer = Randomor(std::abs(B.x) + std::abs(B.y) + std::abs(B.z));
    (void)randomer.Range(0.2f, 1.9f);  // drawn and not used: the order of the draws is the level's
    const KickLevelData* level = LevelDataGenerator::data();
    const bool cornorCam = level && level->isCornorCam();

    float H = 0;
    bool header = false;
    // Drawn before the other header conditions are tested, so it is taken whether or not a header
    // is possible here.
    const bool headerDraw = randomer.random() < 0.3f;
    if (headerDraw && (Vector3::Distance(B, goalPos(*this)) <= 12 || isMateNear(B)) && !cornorCam) {
        H = randomer.Range(HEADER_HEIGHT, HEADER_HEIGHT);
        header = true;
    } else {
        // Tested for ground passes only; a header needs the goal within 12 or a near mate instead.
        // On failure the state is replaced before a pass is launched.
        if (!canPassToTeamMate()) {
            StateUtil::install<WaitBallToAcceptAI>(*player);
            return;
        }
        H = randomer.Range(0.18f, player->playerTall - 0.03f);
    }
    // Replaces the height after its draw, so the corner camera leaves the sequence of draws as it
    // is. A header cannot reach this with cornorCam set.
    if (cornorCam) H = 0.3f;

    const Vector3 D = getBallMoveDir().normalized();
    const float h = H >= 0.9f ? 0.5f : 0.2f;
    // D points from the meeting spot to where the pass starts, so he stands back from the goal and
    // on the side away from the pass. With G along z, D along x and h 0.2 he is 0.2 behind the
    // ball and 0.2 to its negative x side.
    myTrans->setPosition(StateUtil::flat(B - G * h - D * h));
    StateUtil::face(*myTrans, engine::Quaternion::Euler(0, randomer.Range(-30.0f, 30.0f), 0) * G);

    // A high ball or a header fixes the type without a draw.
    const int yType = H >= 0.9f || header ? FakeMovingBall::USE_CAL_Y : randomer.Range(0, 2);
    FakeMovingBall* pass = FakeMovingBall::launch(*ball->gameObject(), {.targetPos = {B.x, H, B.z},
                                                                        .time = ballComeTime,
                                                                        .moveDir = D,
                                                                        .yType = yType,
                                                                        .dis = getBallMoveDis(),
                                                                        .playerTall = player->playerTall,
                                                                        .autoDestroyWhenArrive = true});
    fakeBall = pass;

    _startTime = engine::Time::time();
    s->isFirstBallReady = false;
    s->lastAction = ShootType::WAIT_BALL_TO_SHOOT;
    s->setPlaying(true);
    if (!header) {
        KickCommands::setAutoShoot(*player, {B.x, H, B.z}, ballComeTime, pass);
        if (playerAct) playerAct->setAniControlBySpeed(false);
        if (player->ani) player->ani->play("WaitBallToShoot");
    } else {
        // The jump's fields must be filled between setAI and init(). The target lies 0.2 under the
        // ball's height: 2.3 for a header at 2.5.
        auto* jump = player->setAI<FriendJumpUpAI>();
        jump->targetPos = {B.x, H - 0.2f, B.z};
        jump->time = ballComeTime;
        jump->ballForceOnTopOfHead = true;
        jump->init();
    }
}

void WaitBallToShootAI::lateUpdate() {
    if (playerAct && ballTrans)
        playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(), 3,
                          true);
}

Vector3 WaitBallToShootAI::getBallMoveDir() {
    const Vector3 B = ballTrans->position();
    const Vector3 G = StateUtil::flat(goalPos(*this) - B).normalized();
    const KickLevelData* level = LevelDataGenerator::data();
    const float levelX = level ? level->ballPos.x : 0.0f;
    const float dis = getBallMoveDis();
    const float goalZ = goalPos(*this).z;
    const engine::GameObject* self = gameObject();
    // A candidate c points from the ball back to the pass's start, PASS_DIS away unless a subclass
    // overrides it. That start must not lie beyond the goal line and must be in the camera's view,
    // and the lane must be clear. pickFree is handed randomer, so this call has its fixed place
    // among the draws in start().
    return SetUpRules::pickFree(
        SetUpRules::waitPassFan(G, levelX),
        [&](Vector3 c) {
            const Vector3 from = B + c * dis;
            return from.z <= goalZ && !ACam::isBallOutOfCamera(from, 0) && passLaneFree(B, c, self);
        },
        randomer);
}

bool WaitBallToShootAI::canPassToTeamMate() const {
    const KickSession* s = KickSession::instance();
    // With no second team-mate, session or ball there is nothing to test, and the pass is allowed.
    if (!s || s->teamMates.size() < 2 || !ballTrans) return true;
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const Vector3 goal = goalPos(*this);
    const Vector3 half{GameConfig::doorWidth / 2, 0, 0};
    const Vector3 left = objects && objects->leftPostTrans ? objects->leftPostTrans->position() : goal - half;
    const Vector3 right =
        objects && objects->rightPostTrans ? objects->rightPostTrans->position() : goal + half;
    const Vector3 B = ballTrans->position();
    // The minimum span of 1.7453293 radians is 100 degrees, which matters when the posts are seen
    // from far off or from a narrow angle.
    const SetUpRules::Sector sector = SetUpRules::passSector(B, left, right, _minRestrainAngle);
    for (const auto& mate : s->teamMates) {
        if (!mate || mate.get() == gameObject()) continue;
        Vector3 at = mate->transform()->position();
        const APlayer* body = mate->getComponent<APlayer>();
        // A running mate is judged by where his run takes him, along world z and not his own
        // facing. With t 0.5 and maxSpd 6 he is placed 3 further on.
        if (const auto* run = body ? body->currentAIAs<FriendRunForwardAI>() : nullptr)
            at += Vector3::forward * (run->t * body->maxSpd);
        if (sector.contains(SetUpRules::angleFromBall(B, at))) return true;
    }
    return false;
}
