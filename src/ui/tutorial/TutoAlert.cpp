/*
 * Shows one message box and tracks it in a shared reference from awake() until it closes or is
 * destroyed.
 */
#include "ui/tutorial/TutoAlert.h"

#include "engine/ui/Text.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

TutoAlert* TutoAlert::create(std::string msg, std::function<void()> onCloseCB) {
    auto* alert = HubLayouts::create<TutoAlert>(LAYOUT);
    if (!alert) return nullptr;
    // The message arrives after creation, which is why start() writes the text and awake() does
    // not.
    alert->msg = std::move(msg);
    alert->onCloseCB = std::move(onCloseCB);
    return alert;
}

void TutoAlert::awake() {
    _current = this;
    txt = part<engine::Text>(*this, "Panel/Text");
    onClick(this, "Panel/closeBtn", &TutoAlert::onClose);
}

void TutoAlert::start() {
    setText(txt, msg);
}

void TutoAlert::onClose() {
    callOnce(onCloseCB);
    // The callback may have opened another box that is now the current one; the comparison keeps
    // that one registered.
    if (_current.get() == this) _current.reset();
    if (auto* slide = part<UISlideEffect>(*this, "Panel"))
        slide->hide(true);
    else
        world().destroy(gameObject());
}

void TutoAlert::onDestroy() {
    onCloseCB = nullptr;
    if (_current.get() == this) _current.reset();
}
