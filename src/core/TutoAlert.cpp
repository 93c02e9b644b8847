#include "core/TutoAlert.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

TutoAlert* TutoAlert::create(std::string msg, std::function<void()> onCloseCB) {
    engine::Log::debug("tutorial alert: " + msg);
    auto* alert = engine::GameObject::create("TutoAlert")->addComponent<TutoAlert>();
    alert->msg = std::move(msg);
    alert->onCloseCB = std::move(onCloseCB);
    _current = alert;
    return alert;
}

void TutoAlert::close() {
    if (_closed) return;
    _closed = true;
    std::function<void()> callback = std::move(onCloseCB);
    engine::destroy(gameObject());
    if (callback) callback();
}

void TutoAlert::onDestroy() {
    if (_current == this) _current.reset();
}
