/*
 * create() fills a pop-up on its own object and makes it the current one. update() polls the
 * Return key and calls close(), which requests the object's removal before it runs the callback.
 */
#include "core/TutoAlert.h"

#include "core/StandInText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

TutoAlert* TutoAlert::create(std::string msg, std::function<void()> onCloseCB) {
    engine::Log::debug("tutorial alert: " + msg);
    auto* alert = engine::GameObject::create("TutoAlert")->addComponent<TutoAlert>();
    alert->msg = std::move(msg);
    alert->onCloseCB = std::move(onCloseCB);
    if (StandInText* face = StandInText::attach(*alert->gameObject()))
        face->setText(alert->msg + "\nReturn: close");
    _current = alert;
    return alert;
}

void TutoAlert::close() {
    // The flag stops a second close from requesting the removal again.
    if (_closed) return;
    _closed = true;
    std::function<void()> callback = std::move(onCloseCB);
    engine::destroy(gameObject());
    if (callback) callback();
}

void TutoAlert::update() {
    // Not on a tap: a drag begun before the pop-up came must not close it.
    if (engine::Input::getKeyDown(engine::KeyCode::Return)) close();
}

void TutoAlert::onDestroy() {
    // If a newer pop-up has taken over _current, the end of this older one leaves it in place.
    if (_current == this) _current.reset();
}
