/*
 * Fills a world's template registry, pairing each key with the builder function that makes its
 * object. Single objects are registered directly, while players, effects, shots, targets and the
 * stadium go through group functions that receive the same world. Builders are handed over here
 * without being called.
 */
#include "content/Templates.h"

#include "content/BallTemplate.h"
#include "content/CamRigs.h"
#include "content/DoorTemplate.h"
#include "content/DribbleTemplates.h"
#include "content/EffectTemplates.h"
#include "content/PhoneServicesTemplate.h"
#include "content/PlayerTemplates.h"
#include "content/ShotTemplates.h"
#include "content/SoundTemplate.h"
#include "content/Stadium.h"
#include "content/TargetTemplates.h"
#include "controls/BallDropTalent.h"
#include "controls/DribbleTalentDirIndicator.h"
#include "engine/core/World.h"
#include "kick/cam/CeleCam.h"
#include "kick/cam/MontageCam.h"

void registerTemplates(engine::World& world) {
    world.registerTemplate(kDoorTemplate, buildDoor);
    world.registerTemplate(kBallTemplate, buildBall);
    world.registerTemplate(kBallShadowTemplate, buildBallShadow);
    world.registerTemplate(CeleCam::kTemplate, buildCeleCamRig);
    world.registerTemplate(MontageCam::kTemplate, buildMontageCamRig);
    world.registerTemplate(kSoundManagerTemplate, buildSoundManager);
    world.registerTemplate(kPhoneServicesTemplate, buildPhoneServices);
    registerPlayerTemplates(world);
    registerEffectTemplates(world);
    registerShotTemplates(world);
    world.registerTemplate(DribbleTalentDirIndicator::TEMPLATE, buildDribbleTalentDirIndicator);
    // BallDropTalent instantiates its glow through this same constant, so the key has to be
    // registered before a talent first shows the effect.
    world.registerTemplate(BallDropTalent::EFFECT_TEMPLATE, buildBallDropEffect);
    registerTargetTemplates(world);
    registerStadiumTemplates(world);
}
