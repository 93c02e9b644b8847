/*
 * start() launches a routine that sleeps one frame before it looks the player up, so isFriend() is
 * read after that wait.
 */
#include "core/SetPlayerCollideRadius.h"

#include "core/APlayer.h"

engine::Routine SetPlayerCollideRadius::widen() {
    co_await engine::nextFrame();
    APlayer* player = getComponent<APlayer>();
    if (player && player->isFriend() && player->rootCollider) player->rootCollider->setRadius(0.5f);
}

void SetPlayerCollideRadius::start() {
    startRoutine(widen());
}
