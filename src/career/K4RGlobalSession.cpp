/*
 * Hands out the single registered session and creates it on demand in the current world. The
 * registered reference ties the steps together: awake claims it or destroys the newcomer,
 * onDestroy gives it up, and lookups test that its holder is still alive.
 */
#include "career/K4RGlobalSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace {

engine::Ref<K4RGlobalSession>& registered() {
    static engine::Ref<K4RGlobalSession> session;
    return session;
}

// A session counts as gone once it or its object is queued for destruction, so hasInstance() can
// turn false before onDestroy has run.
bool alive(const K4RGlobalSession* session) {
    return session && !session->isDestroyPending() && !session->gameObject()->isDestroyPending();
}

}  // namespace

K4RGlobalSession* K4RGlobalSession::instance() {
    if (hasInstance()) return registered().get();
    engine::World* world = engine::World::current();
    if (!world) {
        engine::Log::error("no world for the career session");
        return nullptr;
    }
    return world->createObject("K4RGlobalSession")->addComponent<K4RGlobalSession>();
}

bool K4RGlobalSession::hasInstance() {
    return alive(registered().get());
}

// The first session wins; a copy (from a scene that carries one) removes itself.
void K4RGlobalSession::awake() {
    if (hasInstance() && registered().get() != this) {
        world().destroy(gameObject());
        return;
    }
    registered() = this;
    world().dontDestroyOnLoad(gameObject());
}

void K4RGlobalSession::onDestroy() {
    // A rejected copy is destroyed too and passes through here; without the comparison it would
    // unregister the session that won.
    if (registered().get() == this) registered().reset();
    clearEvents();
}

void K4RGlobalSession::clearEvents() {
    for (OnNoParamDelegate* event :
         {&onCoinChange, &onGemChange, &onEnergyChange, &onUnlimitedEnergyChange, &onNameChange,
          &onNumberChange, &onKitChange, &onOfferChange, &onOfferChecked, &onReplaySlotChange}) {
        event->clear();
    }
    for (OnIntParamDelegate* event : {&onTabChange, &onTalentUnlock, &onTalentObtained})
        event->clear();
}
