/*
 * Runs two effects around a kick. One throws its child coins apart with random impulses at the
 * start and then switches off those that have settled or fallen. The other builds a hidden effect
 * ahead of time and reveals it once the kick session reports a win. Both ask KickSession about
 * replays, each in its own way.
 */
#include "ui/match/KickEffects.h"

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

namespace {

// The size stays between half and all of rotForce, so 200 gives 100 to 200 in either direction and
// no coin is left almost without spin.
float signedSpin(float rotForce) {
    const float sign = engine::Random::value() < 0.5f ? -1.0f : 1.0f;
    return sign * rotForce * engine::Random::Range(0.5f, 1.0f);
}

}  // namespace

void CoinBlastEffect::start() {
    const float y0 = transform()->position().y;
    coins.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* body = transform()->child(i)->gameObject()->getComponent<engine::Rigidbody>())
            coins.emplace_back(body);
    for (engine::Ref<engine::Rigidbody>& coin : coins) {
        engine::Rigidbody* body = coin.get();
        const float r1 = engine::Random::Range(-1.0f, 1.0f);
        // Below height 1 coins go only upwards; from higher up some may start slightly down. The
        // lift is doubled, so a force of 5 gives at most 10.
        const float r2 = y0 < 1 ? engine::Random::Range(0.0f, 1.0f) : engine::Random::Range(-0.25f, 1.0f);
        const float r3 = engine::Random::Range(-1.0f, 0.5f);
        body->AddForce(engine::Vector3{r1 * force, r2 * force * 2, r3 * force}, engine::ForceMode::Impulse);
        body->AddTorque(engine::Vector3{signedSpin(rotForce), signedSpin(rotForce), signedSpin(rotForce)},
                        engine::ForceMode::Force);
    }
}

void CoinBlastEffect::update() {
    if (KickSession::playingRecording()) {
        const K4RReplayManager* replay = K4RReplayManager::instance();
        if (replay && replay->currentFrame() < REPLAY_RESTART_FRAMES) {
            world().destroy(gameObject());
            return;
        }
    }
    // The counter starts at 1, so the first sweep falls on the twentieth update that gets here.
    if (frame++ % SWEEP_EVERY != 0) return;
    for (engine::Ref<engine::Rigidbody>& coin : coins) {
        engine::Rigidbody* body = coin.get();
        if (body && (body->isSleeping() || body->transform()->position().y < -1))
            body->gameObject()->setActive(false);
    }
}

// The effect is built hidden with the scene and only switched on at the goal: building its sprites then
// would fall into the goal's own frame.
void ShowEffectWhenGoal::start() {
    // Disabling the component keeps update() from running, and nothing is built for the replay.
    if (KickSession::isReplay) {
        setEnabled(false);
        return;
    }
    // An effect that is already set is kept, so no second one is built.
    if (effectPath.empty() || effect) return;
    effect = world().instantiate(effectPath);
    if (effect) effect->setActive(false);
}

void ShowEffectWhenGoal::update() {
    const KickSession* session = KickSession::instance();
    if (!session || !session->isWin()) return;
    if (engine::GameObject* shown = effect.get()) shown->setActive(true);
    // One reveal is enough, so the component stops checking for a win from here on.
    setEnabled(false);
}
