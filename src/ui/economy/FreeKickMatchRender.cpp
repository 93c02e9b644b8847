/*
 * Draws one free-kick level and starts it. The row's level against the manager's current level
 * settles its look, and a level at MAX_LEVEL stands for the finished series. A click passes the
 * player's state to ChallengeRules::freeKickPlay, whose answer leads to a shop, the preparation
 * screen or nothing.
 */
#include "ui/economy/FreeKickMatchRender.h"

#include <algorithm>
#include <string>

#include "career/K4RCoinUtil.h"
#include "career/K4REnergyControler.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RGlobalCookie.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/economy/ChallengeRules.h"
#include "ui/economy/ChallengeText.h"
#include "ui/economy/QuickShopView.h"
#include "ui/economy/Seams.h"
#include "ui/framework/Callbacks.h"

void FreeKickMatchRender::awake() {
    if (engine::Button* b = playBtn.get())
        b->onClick.add(whileAlive(this, [](FreeKickMatchRender& s) { s.onPlay(); }));
}

void FreeKickMatchRender::refreshView() {
    ARender::refreshView();
    const K4RFreeKickMatchVO* m = match();
    if (!m) return;
    constexpr int MAX = K4RFreeKickMatchManager::MAX_LEVEL;
    const int current = K4RFreeKickMatchManager::currentLevel();
    ChallengeText::set(costEnergyTxt.get(), ChallengeRules::cost(m->costEnergy));
    ChallengeText::set(costCoinTxt.get(), "-" + std::to_string(m->costCoins));
    ChallengeText::award(awardStarPointsTxt.get(), m->awardStarPoints);
    ChallengeText::award(awardGemTxt.get(), m->awardGems);
    // Levels count from 0 but read from 1, so level 0 shows as 1. The cap keeps a row at MAX from
    // showing one more than the maximum.
    ChallengeText::set(nameTxt.get(),
                       std::to_string(std::min(MAX, m->level + 1)) + "/" + std::to_string(MAX));
    if (engine::Button* b = playBtn.get()) {
        // With current level 3, row 2 is done and has no button, row 3 can be played, and row 5
        // shows a button that can't be pressed.
        b->gameObject()->setActive(m->level < MAX && m->level >= current);
        b->setInteractable(m->level == current);
    }
    if (engine::GameObject* d = doneObj.get()) d->setActive(m->level >= MAX || m->level < current);
    if (engine::GameObject* d = allDoneObj.get()) d->setActive(m->level >= MAX);
}

void FreeKickMatchRender::onPlay() {
    const K4RFreeKickMatchVO* m = match();
    if (!m || !K4RGlobalCookie::currentLeagueData()) return;
    const PlayStep step = ChallengeRules::freeKickPlay(
        *m, {K4RFreeKickMatchManager::isAllDone(), m->level == K4RFreeKickMatchManager::currentLevel(),
             K4REnergyControler::currentEnergy(), K4RCoinUtil::coin()});
    if (step == PlayStep::ENERGY_SHOP) QuickShopView::create(ShopViewShowEnum::ENERGY, nullptr);
    if (step == PlayStep::COIN_SHOP) QuickShopView::create(ShopViewShowEnum::COIN, nullptr);
    // The shops end here too: after buying, the player has to press play again.
    if (step != PlayStep::PREPARE) return;
    // Copied so the match stays unchanged while the kits are set and the screen opens; the pointer
    // passed on is valid only until this method returns.
    const K4RFreeKickMatchVO chosen = *m;
    ChallengeRules::setMatchKits(chosen.myTeam, chosen.enemeyTeam);
    openPrepareMatch(nullptr, &chosen);
}
