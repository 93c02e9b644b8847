#include "content/Templates.h"

#include "content/BallTemplate.h"
#include "content/CamRigs.h"
#include "content/DoorTemplate.h"
#include "engine/core/World.h"
#include "kick/cam/CeleCam.h"
#include "kick/cam/MontageCam.h"

void registerTemplates(engine::World& world) {
    world.registerTemplate(kDoorTemplate, buildDoor);
    world.registerTemplate(kBallTemplate, buildBall);
    world.registerTemplate(CeleCam::kTemplate, buildCeleCamRig);
    world.registerTemplate(MontageCam::kTemplate, buildMontageCamRig);
}
