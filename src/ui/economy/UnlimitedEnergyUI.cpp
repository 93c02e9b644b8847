/*
 * Shows the unlimited energy panel while a period runs and rewrites its remaining time every
 * second. The session's change event and onEnable both lead to onChange, which decides visibility
 * and restarts the countdown.
 */
#include "ui/economy/UnlimitedEnergyUI.h"

#include "career/K4REnergyControler.h"
#include "career/K4RGlobalSession.h"
#include "career/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/Callbacks.h"

void UnlimitedEnergyUI::start() {
    startRoutine(subscribeNextFrame());
}

engine::Routine UnlimitedEnergyUI::subscribeNextFrame() {
    co_await engine::nextFrame();
    // Without a session by this frame nothing is subscribed, but the panel is still refreshed
    // once.
    if (K4RGlobalSession::hasInstance()) {
        _token = K4RGlobalSession::instance()->onUnlimitedEnergyChange.add(
            whileAlive(this, [](UnlimitedEnergyUI& s) { s.onChange(); }));
        _subscribed = true;
    }
    onChange();
}

void UnlimitedEnergyUI::onEnable() {
    onChange();
}

void UnlimitedEnergyUI::onDisable() {
    if (_countdown) stopRoutine(_countdown);
    _countdown = {};
}

void UnlimitedEnergyUI::onDestroy() {
    if (_subscribed && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onUnlimitedEnergyChange.remove(_token);
}

void UnlimitedEnergyUI::onChange() {
    // The event can arrive while the component is disabled; it is skipped then, and onEnable
    // catches up.
    if (!isActiveAndEnabled() || !K4REnergyControler::instance()) return;
    // The old countdown is stopped first so that two never run side by side.
    if (_countdown) stopRoutine(_countdown);
    _countdown = {};
    const bool running = K4REnergyControler::haveUnlimitedEnergy();
    if (engine::GameObject* p = childPart.get()) p->setActive(running);
    if (running) _countdown = startRoutine(countdown());
}

engine::Routine UnlimitedEnergyUI::countdown() {
    // The loop does not test whether the period has ended; onChange and onDisable stop it.
    while (K4REnergyControler::instance()) {
        if (engine::Text* t = leftTimeTxt.get())
            t->setText(TimeUtil::GetTimeString(K4REnergyControler::getLeftUnlimitedEnergyTime()));
        co_await engine::seconds(1);
    }
}
