/*
 * Switches a badge image on while the career holds a talent that isn't obtained yet. It is
 * evaluated at start and again whenever the session reports an obtained talent; without a career
 * the badge stays off.
 */
#include "ui/economy/ShowWhenHaveNewTalent.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/ui/Image.h"
#include "ui/economy/TalentsView.h"
#include "ui/framework/Callbacks.h"

bool ShowWhenHaveNewTalent::haveNewTalent() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return false;
    // An entry in the record stands for an unlocked talent, so one entry not yet obtained is
    // enough.
    for (const K4RTalentStatusVO& t : record->talents)
        if (!t.Obtained) return true;
    return false;
}

void ShowWhenHaveNewTalent::start() {
    // Runs before refresh(), so talents unlocked just now already count for the badge.
    unlockNewTalents();
    refresh();
    _token = K4RGlobalSession::instance()->onTalentObtained.add(
        whileAlive(this, [](ShowWhenHaveNewTalent& s, int) { s.refresh(); }));
}

void ShowWhenHaveNewTalent::onDestroy() {
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onTalentObtained.remove(_token);
}

void ShowWhenHaveNewTalent::refresh() {
    if (auto* badge = getComponent<engine::Image>()) badge->setEnabled(haveNewTalent());
}
