/*
 * Shows a coin or gem pack in a shop cell and passes it to PurchaseStandIn when tapped. The cell
 * pays nothing itself; the payout comes in a later frame, so the cell need not exist by then.
 */
#include "ui/economy/PackRender.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/economy/PurchaseStandIn.h"
#include "ui/framework/Callbacks.h"

void PackRender::awake() {
    if (engine::Button* b = btn.get()) b->onClick.add(whileAlive(this, [](PackRender& s) { s.onBuy(); }));
}

void PackRender::refreshView() {
    ARender::refreshView();
    const ShopPack* pack = dataAs<ShopPack>();
    if (!pack) return;
    if (engine::Text* t = amountTxt.get()) t->setText(std::to_string(pack->amount));
    if (engine::Text* t = nameTxt.get())
        t->setText(LM::getText(pack->kind == ShopPack::Kind::COIN ? "coin" : "gems"));
}

void PackRender::onBuy() {
    if (const ShopPack* pack = dataAs<ShopPack>()) PurchaseStandIn::buy(*pack);
}
