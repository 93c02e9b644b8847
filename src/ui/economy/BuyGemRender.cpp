/*
 * Shows the gem count and wires the two buttons beside it. The shop is given a callback that
 * redraws the count, so gems bought there show up without reopening the panel.
 */
#include "ui/economy/BuyGemRender.h"

#include "career/K4RGemUtil.h"
#include "career/K4RGlobalCookie.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/Clicks.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"

void BuyGemRender::awake() {
    onClickAt(this, BUY_BTN, &BuyGemRender::onBuy);
    onClickAt(this, DESC_BTN, &BuyGemRender::onDesc);
}

void BuyGemRender::start() {
    refreshText();
}

void BuyGemRender::refreshText() {
    // Without a career there is no count to show, and the text stays as it was.
    if (!K4RGlobalCookie::currentLeagueData()) return;
    if (engine::Text* t = ownTxt.get()) t->setText(LM::getText("own_", {K4RGemUtil::gems()}));
}

void BuyGemRender::onBuy() {
    QuickShopView::create(ShopViewShowEnum::GEM, whileAlive(this, [](BuyGemRender& s) { s.refreshText(); }));
}

void BuyGemRender::onDesc() {
    Alert::create(LM::getText("gemDesc"), nullptr, nullptr, false);
}
