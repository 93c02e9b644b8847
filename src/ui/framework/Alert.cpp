/*
 * Builds a modal message box and runs the matching handler when it is answered. The awake step
 * finds the parts and connects the buttons, create fills in the text and handlers, and both
 * answers end in close. A static reference, set in start and dropped in onDestroy, lets other code
 * ask for the open box.
 */
#include "ui/framework/Alert.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UiLayouts.h"

namespace {

engine::GameObject* child(const engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    // A path missing from the layout gives null, and the users of the stored references then skip
    // that part.
    return t ? t->gameObject() : nullptr;
}

}  // namespace

Alert* Alert::create(std::string_view desc, std::function<void()> okHandler,
                     std::function<void()> cancelHandler, bool haveCancelBtn) {
    auto* alert = UiLayouts::create<Alert>(LAYOUT);
    if (!alert) return nullptr;
    // The references used here are filled by awake, so it must have run by the time the layout is
    // returned.
    if (engine::Text* txt = alert->_txt.get()) txt->setText(desc);
    // Two button sets share the box: okBtn with cancelBtn, or okBtn2 alone. The flag shows one set
    // and hides the other.
    if (engine::GameObject* b = alert->_okBtn.get()) b->setActive(haveCancelBtn);
    if (engine::GameObject* b = alert->_cancelBtn.get()) b->setActive(haveCancelBtn);
    if (engine::GameObject* b = alert->_okBtn2.get()) b->setActive(!haveCancelBtn);
    alert->okHandler = std::move(okHandler);
    alert->cancelHandler = std::move(cancelHandler);
    alert->haveCancel = haveCancelBtn;
    return alert;
}

void Alert::setBtnStr(std::string_view okStr, std::string_view cancelStr) {
    // Both OK buttons get the caption, so the caller need not know which set is showing.
    setCaption(_okBtn2.get(), okStr);
    setCaption(_okBtn.get(), okStr);
    setCaption(_cancelBtn.get(), cancelStr);
}

void Alert::setCaption(engine::GameObject* button, std::string_view str) {
    if (!button) return;
    if (auto* text = button->getComponentInChildren<engine::Text>(true)) text->setText(str);
}

void Alert::setTextColor(engine::Color c) {
    if (engine::Text* txt = _txt.get()) txt->color = c;
}

void Alert::onOk() {
    close(okHandler);
}

void Alert::onCancel() {
    close(cancelHandler);
}

// A box already closing (a button and the back key in one frame) runs nothing more.
void Alert::close(std::function<void()>& handler) {
    if (gameObject()->isDestroyPending()) return;
    callOnce(handler);
    world().destroy(gameObject());
    SoundManager::playSound(SoundManager::closeClickSound, 0, 1, 1);
}

void Alert::awake() {
    if (engine::GameObject* t = child(*this, TEXT)) _txt = t->getComponent<engine::Text>();
    _okBtn = child(*this, OK_BTN);
    _cancelBtn = child(*this, CANCEL_BTN);
    _okBtn2 = child(*this, OK_BTN2);
    auto listen = [this](engine::GameObject* button, void (Alert::*action)()) {
        // The action is passed as a member pointer, so one lambda serves all the buttons; a button
        // missing from the layout is skipped.
        if (auto* b = button ? button->getComponent<engine::Button>() : nullptr)
            b->onClick.add(whileAlive(this, [action](Alert& self) { (self.*action)(); }));
    };
    listen(_okBtn.get(), &Alert::onOk);
    listen(_okBtn2.get(), &Alert::onOk);
    listen(_cancelBtn.get(), &Alert::onCancel);
}

// A box opened during a pause or a slow motion is not the one the hub's swipe waits for.
void Alert::start() {
    if (engine::Time::timeScale() == 1.0f) _instance = this;
}

void Alert::update() {
    if (haveCancel && engine::Input::getKeyDown(engine::KeyCode::Escape)) onCancel();
}

void Alert::onDestroy() {
    // Dropping the handlers frees what they captured, also when the box is destroyed without an
    // answer.
    okHandler = nullptr;
    cancelHandler = nullptr;
    // A handler may have opened another box that is now the current one; the check keeps this box
    // from clearing that reference.
    if (_instance.get() == this) _instance.reset();
}
