/*
 * Decides when a goal counts as scored through a bull's-eye or coin, and shows the hit. In play
 * the trigger stamps the time of the ball's entry, and lateUpdate waits for the session to report
 * a win within HIT_WINDOW before calling the virtual onHitted. The arcade coin overrides that
 * booking, while the effect and sound are shared. In a replay the trigger is off and the recorded
 * hit frame drives the same effect. DoorCoins places the coin set and hides those the run has
 * already hit.
 */
#include "kick/DoorBullEye.h"

#include <algorithm>

#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/HitTrigger.h"
#include "core/K4RReplayEventData.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "services/GraphicQuality.h"
#include "services/SoundManager.h"

namespace {

constexpr float kShadowHeight = 0.02f;
constexpr float kEffectLife = 5.0f;

}  // namespace

void DoorBullEye::start() {
    if (engine::Transform* g = transform()->find("graphic")) graphic = g->gameObject();
    // Real shadows replace the fake one. Clearing the reference makes the later shadow code skip
    // it.
    if (fakeShadow && GraphicQuality::haveDynamicShadow()) {
        engine::destroy(fakeShadow->gameObject());
        fakeShadow.reset();
    }
    auto* trigger = gameObject()->getComponentInChildren<HitTrigger>();
    if (!trigger) return;
    // A replay takes its hit from the recording, so the ball must not set off the trigger as well.
    if (KickSession::isReplay) {
        if (auto* c = trigger->getComponent<engine::Collider>()) c->setEnabled(false);
    } else {
        trigger->onEnterTriggerHander = [this](engine::Collider& other) { onTrigger(other); };
    }
}

void DoorBullEye::onTrigger(engine::Collider& other) {
    if (KickSession::isReplay || other.gameObject()->tag() != balltag) return;
    hitTime = engine::Time::time();
    // Checks at once, for a kick already won when the ball enters. Otherwise the later calls keep
    // checking until the window closes: an entry at 10.0 s still counts for a win at 10.4 s, but
    // not at 10.6 s.
    lateUpdate();
}

void DoorBullEye::lateUpdate() {
    if (KickSession::isReplay) {
        const K4RReplayManager* replay = K4RReplayManager::instance();
        // The hit frame hides both parts, so frame 1 brings them back for a recording played from
        // its start again.
        if (replay && replay->currentFrame() == 1) {
            if (graphic) graphic->setActive(true);
            if (fakeShadow) fakeShadow->gameObject()->setActive(true);
        }
        if (replay && replay->currentFrame() == replay->bullEyeHitFrame()) {
            if (graphic) graphic->setActive(false);
            playHitEffect();
        }
    } else if (const KickSession* session = KickSession::instance();
               session && session->isWin() && engine::Time::time() - hitTime <= HIT_WINDOW && !_hitted) {
        const ObjectsInScene* objects = ObjectsInScene::instance();
        const auto* ball = objects && objects->ball ? objects->ball->getComponent<BallBody>() : nullptr;
        // The ball must not be moving back towards negative z; one that rebounds out through the
        // trigger earns nothing.
        if (ball && ball->velocity().z >= 0) onHitted();
    }
    // The shadow follows the graphic in x and z but keeps its own height just above zero, whatever
    // the graphic's height.
    if (fakeShadow && graphic) {
        engine::Vector3 at = graphic->transform()->position();
        fakeShadow->setPosition({at.x, kShadowHeight, at.z});
    }
}

void DoorBullEye::onHitted() {
    // Set first, so that lateUpdate cannot book the same hit twice.
    _hitted = true;
    engine::destroy(gameObject());
    // The event carries the last recorded frame, which ties the hit to its moment in the
    // recording.
    if (K4RReplayManager* replay = K4RReplayManager::instance())
        replay->addEvent(K4RReplayEventData(K4RReplayEventData::BULL_EYE, replay->lastFrame()));
    if (K4RLeagueMatch* match = K4RLeagueMatch::instance()) match->coinKickNum += 1;
    playHitEffect();
}

void DoorBullEye::playHitEffect() {
    const std::string& path = GraphicQuality::grade() == GraphicQuality::LOW ? hitEffectLow : hitEffect;
    // An empty path or a missing template costs just the visual effect; the shadow is still hidden
    // and the sound still plays.
    if (!path.empty() && world().hasTemplate(path)) {
        if (engine::GameObject* effect = world().instantiate(path)) {
            effect->transform()->setPosition(transform()->position());
            engine::destroy(effect, kEffectLife);
        }
    }
    if (fakeShadow) fakeShadow->gameObject()->setActive(false);
    SoundManager::playSound(SoundManager::hitBullEye, 0, 1, 1);
}

void DoorBullEyeForArcade::awake() {
    // DoorCoins::start compares this index with the run's hittedList, so it must be set by then.
    // Reordering the coins in the template changes which coin a remembered index means.
    dex = transform()->siblingIndex();
}

// Replaces the base booking without calling it: no replay event and no league count, but a session
// flag that makes the kick free in HandleEndOfKickCoin, and a point for the run.
void DoorBullEyeForArcade::onHitted() {
    _hitted = true;
    engine::destroy(gameObject());
    if (KickSession* session = KickSession::instance()) session->hitBullEyeForArcade = true;
    if (K4RKickCoinMatch* run = K4RKickCoinMatch::instance()) {
        run->hittedList.push_back(dex);
        run->points += 1;
        run->invalidate();
    }
    playHitEffect();
}

void DoorCoins::start() {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    if (objects && objects->doorTrans) transform()->setPosition(objects->doorTrans->position());
    const K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    std::vector<DoorBullEyeForArcade*> coins;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* c = transform()->child(i)->gameObject()->getComponent<DoorBullEyeForArcade>())
            coins.push_back(c);
    bool anyShown = false;
    for (DoorBullEyeForArcade* c : coins) {
        // Without a run no coin counts as hit. An index listed twice hides its coin just the same.
        bool hit = run && std::ranges::count(run->hittedList, c->dex) > 0;
        c->gameObject()->setActive(!hit);
        anyShown = anyShown || !hit;
    }
    // Once the whole set has been hit, one coin picked at random is shown again, so that the goal
    // still has a target. An empty set is left alone, as there would be nothing to index.
    if (!anyShown && !coins.empty())
        coins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(coins.size())))]
            ->gameObject()
            ->setActive(true);
}
