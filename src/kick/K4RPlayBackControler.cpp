/*
 * Runs one revive at a time: it marks the session as playing back, waits a second, counts the
 * revive, rebuilds the kick and destroys its own object. While the mark is set the kick's referee
 * makes no checks, so the held kick cannot be judged again.
 */
#include "kick/K4RPlayBackControler.h"

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "kick/RebuildAfterReviveCommand.h"

K4RPlayBackControler* K4RPlayBackControler::create() {
    engine::World* world = engine::World::current();
    if (isRunning() || !world) return nullptr;
    auto* rewind = world->createObject("K4RPlayBackControler")->addComponent<K4RPlayBackControler>();
    _instance = rewind;
    // Set at once: a second request in the same frame, and the end handlers' guards, see it running.
    if (KickSession* session = KickSession::instance()) session->isPlayingBack = true;
    return rewind;
}

void K4RPlayBackControler::start() {
    startRoutine(rewind());
}

engine::Routine K4RPlayBackControler::rewind() {
    co_await engine::seconds(REWIND_TIME);
    // Everything is looked up again after the wait, since the session or the ball may have gone
    // meanwhile.
    if (KickSession* session = KickSession::instance()) session->reviveTime += 1;
    if (Ball* ball = Ball::instance()) {
        if (auto* body = ball->getComponent<BallBody>()) body->setKinematic(false);
    }
    RebuildAfterReviveCommand().excute();
    engine::destroy(gameObject());
}

void K4RPlayBackControler::onDestroy() {
    // Only the registered rewind clears the entry, so a late destruction cannot wipe out a newer
    // one.
    if (_instance == this) _instance.reset();
}
