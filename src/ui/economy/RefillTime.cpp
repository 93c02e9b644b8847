/*
 * Keeps a label with the time left until the energy is full. update() redraws it at most once a
 * second, and an energy change redraws it at once through the session's event. Both ways go
 * through refresh(), which also notes the time of the drawing for the next comparison.
 */
#include "ui/economy/RefillTime.h"

#include "career/K4REnergyControler.h"
#include "career/K4RGlobalSession.h"
#include "career/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/framework/Callbacks.h"

void RefillTime::awake() {
    if (!txt) txt = getComponentInChildren<engine::Text>(true);
    // refresh() uses the CanvasGroup and the LayoutElement without a null check, so both must
    // exist before the first update.
    if (!getComponent<engine::CanvasGroup>()) gameObject()->addComponent<engine::CanvasGroup>();
    if (!getComponent<engine::LayoutElement>()) gameObject()->addComponent<engine::LayoutElement>();
}

void RefillTime::start() {
    _energyToken = K4RGlobalSession::instance()->onEnergyChange.add(whileAlive(this, [](RefillTime& s) {
        s._lastTime = 0;
        s.refresh();
    }));
}

void RefillTime::onDestroy() {
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onEnergyChange.remove(_energyToken);
}

void RefillTime::update() {
    if (world().timeState().time - _lastTime < 1) return;
    refresh();
}

void RefillTime::refresh() {
    const int left = K4REnergyControler::getTotalLeftTime();
    if (engine::Text* t = txt.get()) t->setText(LM::getText("refillTime_", {TimeUtil::GetTimeString(left)}));
    _lastTime = static_cast<float>(world().timeState().time);
    // The label is hidden by alpha and layout while its object stays active, so a later refresh
    // can bring it back: 0 seconds left gives alpha 0 and no room, 1 second gives alpha 1 and its
    // place again.
    getComponent<engine::CanvasGroup>()->alpha = left <= 0 ? 0.0f : 1.0f;
    getComponent<engine::LayoutElement>()->setIgnoreLayout(left <= 0);
}
