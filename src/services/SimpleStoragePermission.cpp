/*
 * Answers at once when storage access is held; otherwise a temporary object asks for it in start.
 * Both the developer-mode shortcut and the system's reply end in answer, which runs the callback.
 */
#include "services/SimpleStoragePermission.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "services/PermissionAsker.h"

void SimpleStoragePermission::create(std::function<void(bool)> callBack) {
    if (PermissionAsker::hasPermission(PermissionAsker::WRITE_EXTERNAL_STORAGE)) {
        if (callBack) callBack(true);
        return;
    }
    engine::GameObject* go = engine::World::current()->createObject("SimpleStoragePermission");
    go->addComponent<SimpleStoragePermission>()->callBack = std::move(callBack);
}

void SimpleStoragePermission::start() {
    // Developer mode counts as granted, without asking the system.
    if (world().developerMode()) {
        answer(true);
        return;
    }
    engine::Ref<SimpleStoragePermission> self(this);
    PermissionAsker::ask(PermissionAsker::WRITE_EXTERNAL_STORAGE, [self](bool granted) {
        if (SimpleStoragePermission* me = self.get()) me->answer(granted);
    });
}

void SimpleStoragePermission::answer(bool granted) {
    if (granted) engine::Log::debug(std::string(PermissionAsker::WRITE_EXTERNAL_STORAGE) + "  granted");
    // The callback is taken out of the member before it runs, so it is called at most once even if
    // answer is reached again.
    if (auto cb = std::exchange(callBack, nullptr)) cb(granted);
    if (granted) world().destroy(gameObject());
}
