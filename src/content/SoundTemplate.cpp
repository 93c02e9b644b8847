#include "content/SoundTemplate.h"

#include "career/Cookie.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

engine::GameObject* buildSoundManager(engine::World& world) {
    engine::GameObject* go = world.createObject("SoundManager");
    go->addComponent<engine::AudioSource>();  // the music's
    auto* manager = go->addComponent<SoundManager>();
    if (SoundManager::instance() != manager) return go;  // a copy: it removes itself
    manager->soundOn = Cookie::isSoundOn();
    manager->loadClips();
    // Bounces, net and board contacts come in bursts; one of them every 0.1 s is enough.
    manager->setPaced({manager->clip(SoundManager::groundHitBallSound),
                       manager->clip(SoundManager::netHitBallSound),
                       manager->clip(SoundManager::modelHitBallSound)});
    return go;
}
