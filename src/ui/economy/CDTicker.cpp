/*
 * Counts down to the next daily award in a routine that lives only while the component is enabled.
 * Each tick reads the record and the server clock afresh and passes both times to textFor.
 */
#include "ui/economy/CDTicker.h"

#include <cstdint>
#include <string>

#include "career/GMTTimer.h"
#include "career/K4RGlobalCookie.h"
#include "career/TimeUtil.h"
#include "engine/ui/Text.h"

// Fractions of a second are dropped. With 50000 seconds since the award, 86400 - 50000 leaves
// 36400 to show; at exactly 86400 the text is empty.
std::string CDTicker::textFor(double nowServerSeconds, double dailyAwardTime) {
    const auto since = static_cast<std::int64_t>(nowServerSeconds - dailyAwardTime);
    const std::int64_t remaining = DAY - since;
    return remaining > 0 ? TimeUtil::GetTimeString(remaining) : "";
}

void CDTicker::awake() {
    if (!txt) txt = getComponent<engine::Text>();
}

void CDTicker::start() {
    if (engine::Text* t = txt.get()) t->setText("");
}

void CDTicker::onEnable() {
    // Stopping the old routine first keeps two loops from writing the same text.
    if (_routine) stopRoutine(_routine);
    _routine = startRoutine(tick());
}

void CDTicker::onDisable() {
    if (_routine) stopRoutine(_routine);
    _routine = {};
}

engine::Routine CDTicker::tick() {
    co_await engine::nextFrame();
    while (true) {
        show();
        co_await engine::seconds(1);
    }
}

// The record is read at every tick: a load replaces it.
void CDTicker::show() {
    engine::Text* t = txt.get();
    if (!t) return;
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const GMTTimer* clock = GMTTimer::instance();
    t->setText(record && clock && clock->isReady()
                   ? textFor(clock->nowServerSeconds(), record->dailyAwardTime)
                   : "");
}
