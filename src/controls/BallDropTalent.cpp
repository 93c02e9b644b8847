#include "controls/BallDropTalent.h"

#include "engine/core/GameObject.h"

BallDropTalent* BallDropTalent::create() {
    return engine::GameObject::create("BallDropTalent")->addComponent<BallDropTalent>();
}
