#include "controls/BulletTimeTallentControler.h"

#include "controls/BigBall3D.h"
#include "engine/core/GameObject.h"

BulletTimeTallentControler* BulletTimeTallentControler::create(BigBall3D* ball) {
    auto* controler =
        engine::GameObject::create("BulletTimeTallentControler")->addComponent<BulletTimeTallentControler>();
    controler->ball = ball;
    return controler;
}
