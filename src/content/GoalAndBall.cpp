/*
 * Makes the goal and ball from their templates, which must be registered by then, and links them
 * into the scene's object list.
 */
#include "content/GoalAndBall.h"

#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "core/Ball.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void placeGoalAndBall(engine::World& world, ObjectsInScene& objects) {
    engine::GameObject* door = world.instantiate(kDoorTemplate);
    engine::GameObject* ball = world.instantiate(kBallTemplate);
    objects.doorTrans = door->transform();
    // These names are given to the posts by the door's builder and must match it.
    objects.leftPostTrans = door->transform()->find("leftPost");
    objects.rightPostTrans = door->transform()->find("rightPost");
    objects.ball = ball->getComponent<Ball>();
}
