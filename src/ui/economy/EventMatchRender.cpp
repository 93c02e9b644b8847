/*
 * Shows one event match and starts it from the play button. The redraw and the click both rely on
 * isCurrent, so the button's state and the play decision follow the same test. On a click,
 * ChallengeRules::eventPlay weighs the player's present state and answers with a PlayStep, which
 * is carried out here as a shop, an expiry alert or the preparation screen. The match comes from
 * the row's data and may be null, in which case nothing is drawn or started.
 */
#include "ui/economy/EventMatchRender.h"

#include "career/K4RCoinUtil.h"
#include "career/K4REnergyControler.h"
#include "career/K4REventsManager.h"
#include "career/K4RGlobalCookie.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/ChallengeRules.h"
#include "ui/economy/ChallengeText.h"
#include "ui/economy/EventMatchView.h"
#include "ui/economy/QuickShopView.h"
#include "ui/economy/Seams.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"

void EventMatchRender::awake() {
    if (engine::Button* b = playBtn.get())
        b->onClick.add(whileAlive(this, [](EventMatchRender& s) { s.onPlay(); }));
}

// Matches are compared by level and opponent, not by address, so a separate copy of the current
// match still counts. A missing match on either side gives false.
bool EventMatchRender::isCurrent() const {
    const K4REventMatchVO* current = K4REventsManager::currentMatch();
    const K4REventMatchVO* m = match();
    return current && m && current->level == m->level && current->enemeyTeam == m->enemeyTeam;
}

namespace {

// Without a record or a known club this is 0, so every match with a positive unlockStar appears
// locked.
int clubStar() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const K4RTeamVO* club = record ? K4RTeamsConfigProxy::instance().getTeamVOByID(record->myClub) : nullptr;
    return club ? club->star : 0;
}

void flag(engine::Image* image, const K4RTeamVO* team, bool national) {
    if (!image) return;
    // The flag's parent is switched so that whatever frames the flag disappears with it; an image
    // without a parent is switched itself.
    engine::Transform* holder = image->transform()->parent();
    (holder ? holder->gameObject() : image->gameObject())->setActive(national);
    if (!national || !team) return;
    if (const K4RNationVO* nation = K4RNationConfProxy::instance().getNationByID(team->nationID))
        image->loadSprite(nation->icon());
}

}  // namespace

void EventMatchRender::refreshView() {
    ARender::refreshView();
    const K4REventMatchVO* m = match();
    if (!m) return;
    const K4RTeamsConfigProxy& teams = K4RTeamsConfigProxy::instance();
    const K4RTeamVO* mine = teams.getTeamVOByID(m->myTeam);
    const K4RTeamVO* theirs = teams.getTeamVOByID(m->enemeyTeam);
    ChallengeText::set(team1Txt.get(), mine ? mine->name : "");
    ChallengeText::set(team2Txt.get(), theirs ? theirs->name : "");
    showTeamStars(star1.get(), mine ? mine->star : 0);
    showTeamStars(star2.get(), theirs ? theirs->star : 0);
    // The player's side alone decides for both flags, so they appear or vanish together.
    const bool national = mine && mine->isNationalTeam();
    flag(flag1.get(), mine, national);
    flag(flag2.get(), theirs, national);
    ChallengeText::set(costEnergyTxt.get(), ChallengeRules::cost(m->costEnergy));
    ChallengeText::set(costCoinTxt.get(), "-" + std::to_string(m->costCoin));
    ChallengeText::award(awardStarPointsTxt.get(), m->awardStarPoints);
    ChallengeText::award(awardGemTxt.get(), m->awardGems);
    ChallengeText::award(awardCoinTxt.get(), m->awardCoins);
    if (engine::Button* b = playBtn.get()) {
        // A finished match loses its button, while an unfinished one that isn't current keeps it
        // visible but unclickable.
        b->gameObject()->setActive(!m->done);
        b->setInteractable(isCurrent());
    }
    if (engine::GameObject* d = doneObj.get()) d->setActive(m->done);
    if (engine::GameObject* lock = unlockStarObj.get()) {
        const bool locked = clubStar() < m->unlockStar;
        lock->setActive(locked);
        // The comparison uses the stored numbers, but the text shows half of unlockStar: 7 reads
        // as 3.5.
        if (locked)
            ChallengeText::set(lock->getComponentInChildren<engine::Text>(true),
                               LM::getText("eventUnLock", {static_cast<double>(m->unlockStar) * 0.5}));
    }
}

void EventMatchRender::onPlay() {
    const K4REventMatchVO* m = match();
    if (!m || !K4RGlobalCookie::currentLeagueData()) return;
    // Everything is read at the click, because energy, coins and the remaining time can change
    // after the row was drawn.
    const PlayStep step =
        ChallengeRules::eventPlay(*m, {isCurrent(), K4REnergyControler::currentEnergy(), clubStar(),
                                       K4RCoinUtil::coin(), K4REventsManager::leftRefreshTime()});
    switch (step) {
        case PlayStep::NOTHING:
            return;
        case PlayStep::ENERGY_SHOP:
            QuickShopView::create(ShopViewShowEnum::ENERGY, nullptr);
            return;
        case PlayStep::COIN_SHOP:
            QuickShopView::create(ShopViewShowEnum::COIN, nullptr);
            return;
        case PlayStep::EXPIRED: {
            // Held as a Ref since the list may be closed before the alert is answered. Its
            // refreshView lets the events manager renew the matches before listing them again.
            engine::Ref<EventMatchView> list = gameObject()->getComponentInParent<EventMatchView>();
            Alert::create(
                LM::getText("eventExpire"),
                [list] {
                    if (EventMatchView* v = list.get()) v->refreshView();
                },
                nullptr, false);
            return;
        }
        case PlayStep::PREPARE: {
            // A copy keeps the chosen match independent of the row's data while the next screen
            // opens. It lives on the stack, so its address is valid only until this case ends.
            // Event matches go in the first argument, free kicks in the second.
            const K4REventMatchVO chosen = *m;
            ChallengeRules::setMatchKits(chosen.myTeam, chosen.enemeyTeam);
            openPrepareMatch(&chosen, nullptr);
            return;
        }
    }
}
