/*
 * Sets up a forward camera, puts the ball in its view and, after a win, trails the scorer. init()
 * measures the far edge, shifts the camera by the kick's type and measures again; the x limits
 * read those corners. update() decides when the following may start, and followGoalMan() moves,
 * zooms and turns the camera a little each frame, starting from the size and rotation that init()
 * saved.
 */
#include "kick/cam/ForwardCamPers.h"

#include <cmath>

#include "core/APlayer.h"
#include "core/KickLevelData.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "kick/cam/CamGeometry.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

bool followsScorerIn(KickGameMode mode) {
    return mode == KickGameMode::TUTO || mode == KickGameMode::LEAGUE || mode == KickGameMode::TEST_LEAGUE ||
           mode == KickGameMode::FIRST_KICK;
}

}  // namespace

KickLevelData* ForwardCamPers::levelData() {
    return LevelDataGenerator::data();
}

void ForwardCamPers::init() {
    if (const KickLevelData* data = levelData()) setLevelData(*data);
    // Has to exist before setInitPosForX() below, which draws from it for passes and dribbles and
    // falls back to 0 without it.
    randomor.emplace(static_cast<float>(Randomor::randomSeed()) * 1.5f);
    _cam = cam;
    _orgOrthographicSize = _cam ? _cam->orthographicSize : 0;
    _orgQuaternion = transform()->rotation();
    topLeft = viewPortToWorldPos({0, 1, 0});
    topRight = viewPortToWorldPos({1, 1, 0});
    camW = std::abs(topLeft.x - topRight.x);
    const KickLevelData* data = levelData();
    setInitPosForX(data ? data->forwardCamType : ForwardCamType::MIDDLE);
    // The shift has moved the view, so the far corners are taken again. camW still holds, since a
    // sideways move does not change the width.
    topLeft = viewPortToWorldPos({0, 1, 0});
    topRight = viewPortToWorldPos({1, 1, 0});
    bottomLeft = viewPortToWorldPos({0, 0, 0});
    bottomRight = viewPortToWorldPos({1, 0, 0});
    _camMaxZ = topLeft.z;
    _camMinZ = bottomLeft.z;
}

void ForwardCamPers::setInitPosForX(ForwardCamType type) {
    constexpr float outside = GameConfig::doorWidth / 2 + 2;
    const float h = camW / 2;
    const KickLevelData* data = levelData();
    float x = doorPos().x;
    if (data && (data->isPass() || data->isDribble())) {
        const float r = randomor ? randomor->Range(0.0f, 1.0f) : 0.0f;
        // A full draw brings the far edge's outer end to 3 m short of 24.44: with camW 30 the
        // furthest x is -6.44, and a draw of 0.5 gives -3.22.
        if (type == ForwardCamType::LEFT) x = (h - 24.44f + 3) * r;
        if (type == ForwardCamType::RIGHT) x = (24.44f - 3 - h) * r;
    } else {
        // No draw here: the far edge's inner end sits 2 m outside the far post. With a goal of 7
        // and camW 30, LEFT stands 9.5 to the left of the goal's centre.
        if (type == ForwardCamType::LEFT) x = doorPos().x + outside - h;
        if (type == ForwardCamType::RIGHT) x = doorPos().x - outside + h;
    }
    const Vector3 at = transform()->position();
    transform()->setPosition({x, at.y, at.z});
}

float ForwardCamPers::getMaxX(float z) const {
    return Mathf::Lerp(topRight.x, bottomRight.x, z);
}

float ForwardCamPers::getMinX(float z) const {
    return Mathf::Lerp(topLeft.x, bottomLeft.x, z);
}

void ForwardCamPers::putBall(engine::GameObject*, engine::GameObject* ballObject) {
    const KickLevelData* data = levelData();
    if (!ballObject || !data) return;
    // A ballPos.y of 0.5 lifts the ball 0.6 above its resting height. A penalty replaces x and z
    // below but keeps this height.
    const float y = halfBallHeight(*ballObject) + data->ballPos.y * 1.2f;
    Vector3 at = ratioToWorldPos(data->ballPos);
    at.y = y;
    if (data->isPenalty()) at = {doorPos().x, y, doorPos().z - 11};
    ballObject->transform()->setPosition(at);
    if (KickSession* session = KickSession::instance()) session->realBallPos = at;
}

void ForwardCamPers::update() {
    KickSession* session = KickSession::instance();
    const KickLevelData* data = levelData();
    if (!session || !data) return;
    const float now = engine::Time::time();
    if (session->isWin() && _startTime == 0) {
        _startTime = now;
        if (_cam) _cam->farClipPlane = 130;
    }
    if (now - _startTime < 0.3f) return;
    // Restarting the timer and returning keeps passes and dribbles out of the following below.
    if (data->isPass() || data->isDribble()) {
        _startTime = now;
        return;
    }
    if (!followsScorerIn(KickSession::mode) || !_cam || !_cam->enabled() || !session->isWin()) return;
    if (session->HoldingBallTeamMate()) followGoalMan();
}

void ForwardCamPers::followGoalMan() {
    KickSession* session = KickSession::instance();
    KickSceneInit* scene = KickSceneInit::instance();
    engine::GameObject* scorer = session ? session->HoldingBallTeamMate() : nullptr;
    const engine::Camera* enabled = scene && scene->enableCam ? scene->enableCam->cam.get() : nullptr;
    if (!scorer || !enabled) return;
    engine::Transform& t = *transform();
    const float dt = engine::Time::deltaTime();
    // Zero means unset: the first followed frame fixes how far up the pitch the top of the view
    // may reach.
    if (followMaxZ == 0) followMaxZ = MatchHelper::viewPortToGroundPos(*enabled, {0.5f, 1, 0}).z;
    const Vector3 s = scorer->transform()->position();
    // o leads from the camera to the point in mid-view, so s - o is where the camera has to stand
    // to centre the scorer. A camera at z = -30 looking at -10 has 20 in o.z, and a scorer at -5
    // then asks for -25.
    const Vector3 o = viewPortToWorldPos({0.5f, 0.5f, 0}) - t.position();
    Vector3 target = s - o;
    target.y = t.position().y;
    followSpd += 5 * dt;
    t.setPosition(Vector3::Lerp(t.position(), target, dt * followSpd));
    _cam->orthographicSize = Mathf::Lerp(_cam->orthographicSize, _orgOrthographicSize * 0.7f, dt * 0.6f);
    const APlayer* body = scorer->getComponent<APlayer>();
    const float speed = body && body->rig ? body->rig->velocity().magnitude() : 0.0f;
    const Vector3 toScorer = MatchHelper::getNoYVec(s - t.position()).normalized();
    const float side = Vector3::Dot(toScorer, scorer->transform()->right()) > 0 ? 7.0f : -7.0f;
    const Vector3 e = _orgQuaternion.eulerAngles();
    // The turn is added to _orgQuaternion itself, so it builds up over the frames: a scorer
    // running at 5 swings it 7 degrees a second, and one standing still does not swing it. The -20
    // degree pitch is applied to a copy and does not build up.
    _orgQuaternion = Quaternion::Euler(e.x, e.y + side * dt * speed / 5, e.z);
    t.setRotation(Quaternion::Lerp(t.rotation(), _orgQuaternion * Quaternion::Euler(-20, 0, 0), dt * 0.5f));
    // Measured after the move, zoom and turn, since these can shift the top of the view; the
    // excess is then taken straight off z.
    const float d = MatchHelper::viewPortToGroundPos(*enabled, {0.5f, 1, 0}).z;
    if (d > followMaxZ) t.setPosition(t.position() + Vector3{0, 0, -(d - followMaxZ)});
    shakeCam();
}
