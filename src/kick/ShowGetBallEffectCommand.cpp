#include "kick/ShowGetBallEffectCommand.h"

#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

namespace {

constexpr float kEffectDelay = 0.001f;  // seconds: the effect comes the frame after the sound

void showEffect(engine::Vector3 pos) {
    engine::World* world = engine::World::current();
    if (!world) return;
    if (engine::GameObject* effect = world->instantiate(ShowGetBallEffectCommand::EFFECT)) {
        effect->transform()->setPosition(pos);
        engine::destroy(effect, ShowGetBallEffectCommand::EFFECT_LIFE);
    }
}

}  // namespace

void ShowGetBallEffectCommand::excute(engine::Vector3 pos) {
    SoundManager::playSound(SoundManager::getBall, 0, 1, 1);
    // The recorder turns the flag into a replay event.
    if (KickSession* session = KickSession::instance()) session->getBallEffect = true;
    DelayCall::call([pos] { showEffect(pos); }, kEffectDelay);
}
