/*
 * Picks where on the goal line a shot can go and tests whether the keeper covers that spot.
 * candidates spreads points between the posts, isFree checks one of them, and fallback supplies a
 * corner when none will do. towardGoal then turns the chosen point into the horizontal vector for
 * the shot. The functions keep no state and take the goal to lie toward positive z.
 */
#include "controls/ShootAimPoints.h"

#include <algorithm>

#include "core/APlayer.h"
#include "core/GameConfig.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

namespace {

constexpr float kMinForwardZ = 0.1f;

// x of the points nearest each post.
std::pair<float, float> innerPosts() {
    ObjectsInScene* objects = ObjectsInScene::instance();
    // The configured goal gives the posts unless the scene has its own, and each side is replaced
    // separately.
    float left = GameConfig::doorPos.x - GameConfig::doorWidth / 2;
    float right = GameConfig::doorPos.x + GameConfig::doorWidth / 2;
    if (objects && objects->leftPostTrans) left = objects->leftPostTrans->position().x;
    if (objects && objects->rightPostTrans) right = objects->rightPostTrans->position().x;
    return {left + ShootAimPoints::INSIDE_POST, right - ShootAimPoints::INSIDE_POST};
}

}  // namespace

std::array<Vector3, ShootAimPoints::COUNT> ShootAimPoints::candidates() {
    const auto [l, r] = innerPosts();
    std::array<Vector3, COUNT> points;
    // Dividing by COUNT - 1 puts the last point exactly on r. From -3 to 3 the points lie 0.6
    // apart, with index 5 at 0.
    for (int i = 0; i < COUNT; ++i)
        points[static_cast<std::size_t>(i)] = {engine::Mathf::Lerp(l, r, static_cast<float>(i) / (COUNT - 1)),
                                               0, GameConfig::doorPos.z};
    return points;
}

bool ShootAimPoints::isFree(Vector3 ballPos, Vector3 point, float radius) {
    // The sphere travels at a fixed height and for a fixed length, so a ball in the air is tested
    // like one on the ground.
    const Vector3 from{ballPos.x, CAST_HEIGHT, ballPos.z};
    const Vector3 dir = MatchHelper::getNoYVec(point - ballPos);
    engine::RaycastHit hit;
    return !engine::Physics::SphereCast(from, radius, dir, hit, CAST_LENGTH, Layers::maskOf(Layers::KEEPER));
}

Vector3 ShootAimPoints::fallback(const APlayer& player, Vector3 ballPos) {
    const auto [l, r] = innerPosts();
    // The shooter's facing line is carried on to the goal plane; a crossing exactly at the centre
    // takes the left side.
    const Vector3 onLine = MatchHelper::getCollidePlanelPoint(ballPos, player.transform()->forward(),
                                                              GameConfig::doorPos, Vector3::back);
    return {onLine.x > GameConfig::doorPos.x ? r : l, 0, GameConfig::doorPos.z};
}

Vector3 ShootAimPoints::towardGoal(Vector3 ballPos, Vector3 point) {
    Vector3 dir = MatchHelper::getNoYVec(point - ballPos);
    // A ball level with or past the goal line would give z of 0 or less; the floor keeps the shot
    // pointing forward.
    dir.z = std::max(dir.z, kMinForwardZ);
    return dir;
}
