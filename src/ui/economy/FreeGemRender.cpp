/*
 * Offers gems for a rewarded video, with the wait counted in league matches instead of time. The
 * redraw and the click share the same availability test, and the payout happens in the video's
 * callback, which also restarts the wait and hides the cell.
 */
#include "ui/economy/FreeGemRender.h"

#include <cstdlib>

#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/LM.h"
#include "ui/economy/Clicks.h"
#include "ui/economy/RewardedAd.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"

// After a video at match 10, match 24 is 14 away and still too early; match 25 is the first that
// qualifies.
bool FreeGemRender::available(int gemAdRound, int playedLeagueMatches) {
    return gemAdRound == 0 || std::abs(gemAdRound - playedLeagueMatches) > ROUNDS_BETWEEN;
}

namespace {

bool availableNow() {
    const K4RGlobalStatusVO* r = K4RGlobalCookie::currentLeagueData();
    return r && FreeGemRender::available(r->gemAdRound, r->playedTotalLeagueMatchs);
}

}  // namespace

void FreeGemRender::awake() {
    onClickAt(this, AD_BTN, &FreeGemRender::onAD);
}

void FreeGemRender::start() {
    refreshView();
    _gemToken = K4RGlobalSession::instance()->onGemChange.add(
        whileAlive(this, [](FreeGemRender& s) { s.refreshView(); }));
}

void FreeGemRender::onDestroy() {
    _destroyed = true;
    if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onGemChange.remove(_gemToken);
}

void FreeGemRender::refreshView() {
    // Only hides, so the cell doesn't come back by itself when an ad becomes ready.
    if (!RewardedAd::ready() || !availableNow()) gameObject()->setActive(false);
}

void FreeGemRender::onAD() {
    if (!availableNow()) return;
    if (!RewardedAd::ready()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        return;
    }
    RewardedAd::show([cell = engine::Ref<FreeGemRender>(this)] {
        FreeGemRender* self = cell.get();
        K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
        if (!self || self->_destroyed || !record) return;
        // Stored before the gems are added, so a redraw set off by the gem change already sees the
        // new wait.
        record->gemAdRound = record->playedTotalLeagueMatchs;
        K4RGemUtil::updateGem(FREE_GEMS, true);
        self->gameObject()->setActive(false);
    });
}
