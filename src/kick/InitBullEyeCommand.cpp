/*
 * Picks one of six places near the goal's posts and hangs the bull's-eye there. The choice is
 * seeded by the ball's position, so the same kick gets the same place when it is built again. The
 * keeper and the ball have to be in the scene before excute() runs, because their positions decide
 * the side and the draw.
 */
#include "kick/InitBullEyeCommand.h"

#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/ObjectsInScene.h"
#include "core/Randomor.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr float kFromPost = 0.65f;
constexpr float kLowest = 0.55f;

}  // namespace

std::vector<engine::Vector3> InitBullEyeCommand::spots(bool left) {
    // With a goal 3.2 m high the step is 1 m and the spots hang at 0.55, 1.55 and 2.55 m above
    // doorPos.
    const float step = GameConfig::doorHeight / 3.2f;
    const float side = left ? -1.0f : 1.0f;
    engine::Vector3 first =
        GameConfig::doorPos + engine::Vector3{side * (GameConfig::doorWidth / 2 - kFromPost), kLowest, 0};
    return {first, first + engine::Vector3{0, step, 0}, first + engine::Vector3{0, 2 * step, 0}};
}

engine::Vector3 InitBullEyeCommand::chooseSpot(engine::Vector3 ballPos, std::optional<float> keeperX,
                                               bool isFreeKick) {
    Randomor source(ballPos.x + ballPos.z);
    // A keeper at a larger x than the goal's centre gives the left side; one exactly at the centre
    // gives the right. The side is drawn only when there is no keeper.
    const bool left = keeperX ? *keeperX > GameConfig::doorPos.x : source.random() < 0.5f;
    std::vector<engine::Vector3> candidates = spots(left);
    if (isFreeKick) candidates = {candidates.back()};
    // The drawn number is an index, so it has to stay below the list's size; a free kick's single
    // candidate leaves only 0.
    return candidates[static_cast<std::size_t>(source.Range(0, static_cast<int>(candidates.size())))];
}

void InitBullEyeCommand::excute(const KickLevelData& data) {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    if (!objects || !objects->ball) return;
    std::optional<float> keeperX;
    if (objects->keeper) keeperX = objects->keeper->transform()->position().x;
    createBullEye(chooseSpot(objects->ball->transform()->position(), keeperX, data.isFreeKick()));
}

void InitBullEyeCommand::createBullEye(engine::Vector3 position) {
    ObjectsInScene* objects = ObjectsInScene::instance();
    engine::World* world = engine::World::current();
    if (!objects || !world || objects->bullEyeTemplate.empty()) return;
    engine::GameObject* eye = world->instantiate(objects->bullEyeTemplate);
    if (!eye) return;
    // Minus z points from the goal to the field, so the bull's-eye stands before the goal plane.
    eye->transform()->setPosition(position + engine::Vector3{0, 0, -IN_FRONT});
    objects->bullEye = eye;
}
