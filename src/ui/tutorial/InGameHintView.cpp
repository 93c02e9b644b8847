/*
 * Takes shot control from the current kick when the screen starts and gives it back when the
 * object is destroyed, whichever way that happens.
 */
#include "ui/tutorial/InGameHintView.h"

#include "core/KickSession.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

InGameHintView* InGameHintView::create() {
    return HubLayouts::create<InGameHintView>(LAYOUT);
}

void InGameHintView::awake() {
    screen_parts::onClick(this, "Panel/closeBtn", &InGameHintView::onClose);
}

void InGameHintView::start() {
    _session = KickSession::instance();
    if (KickSession* s = _session.get()) s->isControlEnable = false;
}

void InGameHintView::onClose() {
    world().destroy(gameObject());
}

// Control returns to the remembered session, not to whichever one is current by now.
void InGameHintView::onDestroy() {
    if (KickSession* s = _session.get()) s->isControlEnable = true;
}
