/*
 * Shows one talent with its price, description and lock state, and sells it for coins. create()
 * sets the id and the callback, start() draws the view, and refreshView() derives everything from
 * the talent's configuration and its status in the career. A purchase goes through
 * onClickObtain(), which pays, records the talent and starts the obtained() routine for the sound,
 * the redraw, the callback and the badge animation.
 */
#include "ui/economy/TalentDetailView.h"

#include <string>
#include <utility>

#include "career/K4RCoinUtil.h"
#include "career/TalentsUtil.h"
#include "career/config/TalentsConfProxy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Callbacks.h"

namespace {

// Lets the view work with a layout that lacks some of these objects.
void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

TalentDetailView* TalentDetailView::create(int id, std::function<void()> onObtainedCB) {
    TalentDetailView* view = EconomyLayouts::create<TalentDetailView>(LAYOUT);
    if (!view) return nullptr;
    view->id = id;
    view->onObtainedCB = std::move(onObtainedCB);
    return view;
}

void TalentDetailView::awake() {
    if (engine::Button* b = closeBtn.get())
        b->onClick.add(whileAlive(this, [](TalentDetailView& s) { s.onClose(); }));
    if (engine::Button* b = obtainBtn.get())
        b->onClick.add(whileAlive(this, [](TalentDetailView& s) { s.onClickObtain(); }));
}

void TalentDetailView::start() {
    show(effect.get(), false);
    refreshView();
}

void TalentDetailView::onDestroy() {
    onObtainedCB = nullptr;
}

void TalentDetailView::refreshView() {
    const TalentVO* vo = TalentsConfProxy::instance().getTalentVOByID(id);
    if (!vo) return;
    // Having a status at all means unlocked; whether the talent was bought is asked separately.
    const bool unlocked = TalentsUtil::getTalentStatus(id) != nullptr;
    const bool obtained = TalentsUtil::isObtained(id);
    // The three flags give three looks. A locked talent shows a disabled button and a grey coin,
    // an unlocked one an enabled button and a white coin, and an obtained one hides the button and
    // shows the bought badge.
    const bool available = TalentsUtil::isUnlockedButNotObtained(id);
    if (engine::Button* b = obtainBtn.get()) {
        b->setInteractable(available);
        b->gameObject()->setActive(!obtained);
        if (auto* price = b->getComponentInChildren<engine::Text>(true))
            price->setText(std::to_string(vo->price));
    }
    if (engine::Image* c = coinIcon.get()) c->color = available ? engine::Color::white : engine::Color::grey;
    show(unlockPart.get(), !obtained);
    show(boughtBtn.get(), obtained);
    if (engine::Text* t = titleTxt.get()) t->setText(LM::toUpper(vo->name()));
    if (engine::Text* t = descTxt.get()) t->setText(vo->desc());
    if (engine::Text* t = unlockTxt.get()) {
        t->setText(vo->unlockDesc());
        t->color = unlocked ? engine::Color::green : engine::Color::red;
    }
    show(lockedImg.get(), !unlocked);
    show(unlockImage.get(), unlocked);
    if (engine::Image* i = icon.get()) i->loadSprite(vo->iconPath());
}

void TalentDetailView::onClickObtain() {
    // The state is checked again at the tap, not taken from the button, so a talent that is still
    // locked or already bought is never charged.
    if (!TalentsUtil::isUnlockedButNotObtained(id)) return;
    const TalentVO* vo = TalentsConfProxy::instance().getTalentVOByID(id);
    if (!vo) return;
    // Coins equal to the price are enough. With fewer, the coin shop opens and the purchase ends
    // here; the player has to tap again after buying coins.
    if (K4RCoinUtil::coin() < vo->price) {
        QuickShopView::create(ShopViewShowEnum::COIN, nullptr);
        return;
    }
    // The talent's own save carries the new balance (and, for more energy, the added points).
    K4RCoinUtil::updateCoin(-vo->price, false);
    TalentsUtil::obtainTalent(id, true);
    AM::instance().logEvent("talent_" + std::to_string(id));
    startRoutine(obtained());
}

engine::Routine TalentDetailView::obtained() {
    SoundManager::playSound(SoundManager::openAward, 0, 1, 1);
    // Redrawn after the talent was recorded, which hides the obtain button and switches on the
    // bought badge that is animated below.
    refreshView();
    // Runs before the wait, so the opener hears of the purchase in the same frame, even if this
    // view is closed right after.
    callOnce(onObtainedCB);
    co_await engine::nextFrame();
    if (engine::GameObject* badge = boughtBtn.get()) {
        engine::Transform* t = badge->transform();
        // The badge grows to BADGE_SCALE in 0.3 s and shrinks back to 1 in 0.25 s, 0.55 s in all.
        // Depth stays at scale 1.
        engine::Tween::scale(t, engine::Vector3{BADGE_SCALE, BADGE_SCALE, 1}, 0.3f)
            ->onComplete([t = engine::Ref<engine::Transform>(t)] {
                // The view can be closed while the badge is growing, so the transform is held as a
                // Ref and checked before the second tween.
                if (engine::Transform* tr = t.get())
                    engine::Tween::scale(tr, engine::Vector3{1, 1, 1}, 0.25f);
            });
    }
}

void TalentDetailView::onClose() {
    world().destroy(gameObject());
}
