/*
 * Sets up a repeatable scene: players running and striking, a keeper diving and a ball shot at the
 * goal again and again. The stage comes first because it supplies the ball and the object list,
 * then the shot, whose spot fixes the lane that the runners' routes avoid. Routes and paces are
 * drawn from a random source with a fixed seed, so the same player count gives the same set-up.
 */
#include "content/KickBench.h"

#include <cmath>

#include "content/BallTemplate.h"
#include "content/BallTestScene.h"
#include "content/BallTestShot.h"
#include "content/BenchKeeper.h"
#include "content/BenchRunner.h"
#include "content/BodyRig.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

using engine::Vector3;

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};
constexpr float kStrikeTurn = 0.75f;  // seconds between one striker's strike and the next one's
constexpr float kFirstStrikeAt = 1.0f;
constexpr float kLaneClearance = 2.5f;  // routes keep off the shot's line by this much
// Dives and shots repeat at the same interval, so this offset holds from the first round on.
constexpr float kDiveAfterShot = 0.25f;

// Distance in the ground plane from p to the segment a-b.
float distanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab{b.x - a.x, 0, b.z - a.z};
    Vector3 ap{p.x - a.x, 0, p.z - a.z};
    float len2 = ab.sqrMagnitude();
    // The share of the way from a to b, held to 0..1 so that a point past an end is measured to
    // that end. With a at x 0, b at x 10 and p at x 12, z 3, t is 1.2, held to 1, and the distance
    // is about 3.6. If a and b coincide, t is 0, which avoids dividing by zero.
    float t = len2 > 0 ? std::fmax(0.0f, std::fmin(1.0f, Vector3::Dot(ap, ab) / len2)) : 0.0f;
    return (ap - ab * t).magnitude();
}

struct Lane {
    Vector3 from;
    Vector3 to;
    bool clear(Vector3 a, Vector3 b) const {
        // Tests nine points of the route. The step is exact in binary, so t reaches 1 and the end
        // is included. Routes are at most 9 long, so the points are at most 1.125 apart and a
        // route can't cross the lane unnoticed between two of them.
        for (float t = 0; t <= 1.0f; t += 0.125f) {
            if (distanceToSegment(Vector3::Lerp(a, b, t), from, to) < kLaneClearance) return false;
        }
        return true;
    }
};

void runner(engine::World& world, engine::RandomSource& rng, const Lane& lane, int index,
            engine::Transform* ball) {
    bool home = index % 2 == 0;
    engine::GameObject* go = buildFieldPlayer(world, home ? BodyKit::home() : BodyKit::away());
    go->getComponent<BasePlayer>()->setIsFriend(home);
    auto* run = go->addComponent<BenchRunner>();
    // Draws whole routes until one keeps clear of the lane and ends between z 8 and 34. A rejected
    // draw still uses up random numbers, so changing a limit here also changes the routes of the
    // players after it.
    do {
        run->from = {rng.range(-24.0f, 24.0f), 0, rng.range(10.0f, 34.0f)};
        Vector3 along = engine::Quaternion::Euler({0, rng.range(0.0f, 360.0f), 0}) * Vector3::forward;
        run->to = run->from + along * rng.range(5.0f, 9.0f);
    } while (!lane.clear(run->from, run->to) || run->to.z > 34.0f || run->to.z < 8.0f);
    run->speed = rng.range(4.0f, 6.0f);
    run->pause = rng.range(0.6f, 1.4f);
    // Every third player strikes, in turn: indices 0, 3 and 6 begin at 1.0, 1.75 and 2.5 seconds.
    // Even indices are home players, so the strikers alternate between the sides.
    if (index % 3 == 0) {
        run->strikeEvery = KickBench::strikeEvery;
        run->firstStrikeAt = kFirstStrikeAt + static_cast<float>(index / 3) * kStrikeTurn;
    }
    go->transform()->setPosition(run->from);
    auto* act = go->getComponent<PlayerAct>();
    act->setLookAtTarget(ball);
    act->onlyTurnHead = true;
}

void keeper(engine::World& world, ObjectsInScene& objects) {
    engine::GameObject* go = buildKeeperBody(world);
    go->transform()->setPosition(GameConfig::doorPos + Vector3{0, 0, -0.6f});
    go->transform()->setEulerAngles({0, 180, 0});  // facing the field
    go->addComponent<AniControler>();
    auto* keeper = go->addComponent<BenchKeeper>();
    keeper->firstDiveAt = KickBench::firstShotAt + kDiveAfterShot;
    keeper->diveEvery = KickBench::shotEvery;
    objects.keeper = go;
}

void camera(engine::World& world) {
    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = kSky;
    cam->transform()->setPosition({0, 14.0f, -6.0f});
    cam->transform()->lookAt(GameConfig::doorPos + Vector3{0, 0, -16.0f});
}

void build(engine::World& world, int fieldPlayers) {
    ObjectsInScene* objects = buildShotStage(world);
    engine::GameObject* ball = objects->ball->gameObject();
    auto* shot = world.createObject("BenchShot")->addComponent<BallTestShot>();
    shot->firstShotAt = KickBench::firstShotAt;
    shot->repeatEvery = KickBench::shotEvery;
    // Puts the ball where the shot and the lane both start.
    ball->transform()->setPosition(shot->spot);

    // One source serves the players in index order, so asking for more players adds to the end and
    // leaves the earlier routes as they were.
    engine::RandomSource rng(KickBench::seed);
    Lane lane{shot->spot, GameConfig::doorPos + Vector3{-4.0f, 0, 0}};
    for (int i = 0; i < fieldPlayers; ++i)
        runner(world, rng, lane, i, ball->transform());
    keeper(world, *objects);
    camera(world);
}

}  // namespace

void buildKickBench(engine::World& world) {
    build(world, KickBench::fieldPlayers);
}

void buildKickBenchMore(engine::World& world) {
    build(world, KickBench::fieldPlayers + KickBench::morePlayers);
}
