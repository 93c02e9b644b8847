/*
 * Shows the career's amounts and keeps them current from copies of the last values seen. Start
 * takes the copies from the career record, writes them and subscribes to the session. A change
 * event only schedules updateNow, which compares the record with the copies and refreshes what
 * differs. For coins and gems a refresh runs a number tween, an icon shake and a sound; energy is
 * rewritten at once. Shakes wait until recordIconPos has stored where the icons rest.
 */
#include "ui/framework/TopBar.h"

#include <charconv>
#include <string>

#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/StarPointsView.h"
#include "ui/framework/UiLayouts.h"

namespace {

// The whole text as a number; 0 when it is not one.
int shownNumber(const engine::Text* text) {
    // The parse must reach the end of the text, so "120" gives 120 but "120/200" gives 0.
    if (!text) return 0;
    const std::string& s = text->text();
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

void openShop(ShopViewShowEnum part) {
    // Runs before create, so that it cannot take the new shop with it.
    QuickShopView::removeAll();
    QuickShopView::create(part, nullptr);
}

}  // namespace

TopBar* TopBar::create() {
    if (instance()) return nullptr;
    return UiLayouts::create<TopBar>(LAYOUT);
}

void TopBar::remove() {
    if (TopBar* bar = instance()) bar->world().destroy(bar->gameObject());
}

void TopBar::setVisible(bool visible) {
    gameObject()->setActive(visible);
}

void TopBar::awake() {
    // A bar that wakes while another is registered marks itself a duplicate before it goes, so its
    // onDestroy leaves the registration of the first bar alone.
    if (_instance && _instance.get() != this) {
        _duplicate = true;
        setEnabled(false);
        world().destroy(gameObject());
        return;
    }
    _instance = this;
    world().dontDestroyOnLoad(gameObject());
    listen(ADD_ENERGY_BTN, &TopBar::onAddEnergy);
    listen(ADD_COINS_BTN, &TopBar::onAddCoins);
    listen(ADD_GEMS_BTN, &TopBar::onAddGems);
    listen(STAR_POINTS_BTN, &TopBar::onStarPoints);
}

void TopBar::listen(const char* path, void (TopBar::*action)()) {
    engine::Transform* t = transform()->find(path);
    if (auto* b = t ? t->gameObject()->getComponent<engine::Button>() : nullptr)
        b->onClick.add(whileAlive(this, [action](TopBar& self) { (self.*action)(); }));
}

void TopBar::start() {
    _started = true;
    // Without a career record there are no amounts to show, so the bar goes before it subscribes
    // to anything.
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) {
        world().destroy(gameObject());
        return;
    }
    // The refresh methods show these copies, not the record, so they must be filled first.
    _lastCoin = record->coin;
    _lastEnergy = record->energy;
    _lastStarPoints = record->starPoints;
    _lastGem = record->gem;
    refreshCoin();
    refreshEnergy();
    invoke(
        "refreshEnergy", [this] { refreshEnergy(); }, RECORD_DELAY);
    refreshGem();
    invoke(
        "recordIconPos", [this] { recordIconPos(); }, RECORD_DELAY);
    // The handler stays subscribed while the bar is hidden, which is how the next scene brings it
    // back.
    _sceneLoaded = world().sceneLoaded().add(whileAlive(
        this, [](TopBar& self, const std::string& scene) { self.setVisible(scene != HIDDEN_IN_SCENE); }));
    K4RGlobalSession* session = K4RGlobalSession::instance();
    if (!session) return;
    // The three events share one handler that does not say what changed; updateNow finds that out
    // by comparing.
    auto flag = [this] { return whileAlive(this, [](TopBar& self) { self.setUpdateFlag(); }); };
    _coinToken = session->onCoinChange.add(flag());
    _gemToken = session->onGemChange.add(flag());
    _energyToken = session->onEnergyChange.add(flag());
}

void TopBar::onEnable() {
    // An enable before start is skipped, because the amounts have not been read yet.
    if (_started && !_duplicate) refreshCoin();
}

void TopBar::onDestroy() {
    if (_duplicate) return;
    world().sceneLoaded().remove(_sceneLoaded);
    if (K4RGlobalSession::hasInstance()) {
        K4RGlobalSession* session = K4RGlobalSession::instance();
        session->onCoinChange.remove(_coinToken);
        session->onEnergyChange.remove(_energyToken);
        session->onGemChange.remove(_gemToken);
    }
    if (_instance.get() == this) _instance.reset();
}

void TopBar::setUpdateFlag() {
    // Dropping the pending call restarts the wait, so events at 0, 0.1 and 0.2 s lead to one
    // update at 0.4 s.
    cancelInvoke("updateNow");
    invoke(
        "updateNow", [this] { updateNow(); }, UPDATE_DELAY);
}

void TopBar::updateNow() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    // The copy is updated before the refresh, which reads its target from it. An equal amount is
    // left alone, so its icon does not shake for another amount's event.
    if (record->coin != _lastCoin) {
        _lastCoin = record->coin;
        refreshCoin();
    }
    if (record->gem != _lastGem) {
        _lastGem = record->gem;
        refreshGem();
    }
    if (record->energy != _lastEnergy) {
        _lastEnergy = record->energy;
        refreshEnergy();
    }
}

void TopBar::refreshCoin() {
    // The first amount is written directly, with no count, shake or sound, since there is no
    // earlier number to count from.
    if (_firstTimeForCoin) {
        if (engine::Text* t = coinTxt.get()) t->setText(std::to_string(_lastCoin));
        _firstTimeForCoin = false;
        return;
    }
    // The time follows the new total, not the change: 12 coins take 0.4 s, 3 take the minimum of
    // 0.2 s, and 18 or more take 0.6 s.
    float d = engine::Mathf::Clamp(static_cast<float>(_lastCoin) / 30, 0.2f, 0.6f);
    countTo({coinTxt.get(), coinIcon.get(), _coinIconOrgPos, _lastCoin, d, SoundManager::coin}, _coinCount);
}

void TopBar::refreshGem() {
    if (_firstTimeForGem) {
        if (engine::Text* t = gemTxt.get()) t->setText(std::to_string(_lastGem));
        _firstTimeForGem = false;
        return;
    }
    // A fifth of a second for each gem in the total: 3 gems take 0.6 s, 4 or more take 0.8 s.
    float d = engine::Mathf::Clamp(static_cast<float>(_lastGem) / 5, 0.2f, 0.8f);
    countTo({gemTxt.get(), gemIcon.get(), _gemIconOrgPos, _lastGem, d, SoundManager::gem}, _gemCount);
}

void TopBar::countTo(const Count& c, engine::Tween::Ptr& running) const {
    // Starts from the number on screen, so a count from 100 to 200 interrupted at 150 goes on from
    // 150 to the new target.
    int from = shownNumber(c.text);
    if (running) running->kill();
    running = nullptr;
    if (c.text) {
        // The tween's setter holds a Ref and checks it at each step, since the label may go before
        // the count ends.
        engine::Ref<engine::Text> text = c.text;
        running = engine::Tween::toInt(
            c.text->gameObject(), [from] { return from; },
            [text](int v) {
                if (engine::Text* t = text.get()) t->setText(std::to_string(v));
            },
            c.to, c.duration);
    }
    // The icon shakes on a rise or a fall, for half as long again as the count; the sound is
    // played only on a rise.
    if (from != c.to) shake(c.icon, c.restPos, c.duration * 1.5f);
    if (from < c.to) SoundManager::playSound(c.sound, 0, 1, 1);
}

void TopBar::shake(engine::Image* icon, engine::Vector3 restPos, float duration) const {
    // Until the rest places are recorded they are all zero, and putting an icon there would move
    // it out of its place.
    if (!icon || !_iconPosRecored) return;
    // An earlier shake may still have the icon displaced, so it returns to its rest place first
    // and does not drift over repeated shakes.
    icon->transform()->setLocalPosition(restPos);
    engine::Tween::shakePosition(icon->transform(), duration, 7, 40, 90, false);
}

void TopBar::refreshEnergy() {
    if (engine::Text* t = energyTxt.get())
        t->setText(std::to_string(_lastEnergy) + "/" + std::to_string(K4REnergyControler::TOTAL_ENERGY()));
    // The text is written on each call; the flag only keeps the first one from shaking the icon.
    if (_firstTimeForEnergy) {
        _firstTimeForEnergy = false;
        return;
    }
    shake(energyIcon.get(), _energyIconOrgPos, 0.375f);
}

void TopBar::recordIconPos() {
    if (engine::Image* i = coinIcon.get()) _coinIconOrgPos = i->transform()->localPosition();
    if (engine::Image* i = energyIcon.get()) _energyIconOrgPos = i->transform()->localPosition();
    if (engine::Image* i = expIcon.get()) _expIconOrgPos = i->transform()->localPosition();
    if (engine::Image* i = gemIcon.get()) _gemIconOrgPos = i->transform()->localPosition();
    _iconPosRecored = true;
}

void TopBar::onAddEnergy() {
    // Energy at or above the total opens no shop, only a hint that it is full.
    if (K4REnergyControler::currentEnergy() < K4REnergyControler::TOTAL_ENERGY()) {
        openShop(ShopViewShowEnum::ENERGY);
    } else {
        GameHint::create(LM::getText("energyIsFull"), engine::Color::white);
    }
}

void TopBar::onAddCoins() {
    openShop(ShopViewShowEnum::COIN);
}

void TopBar::onAddGems() {
    openShop(ShopViewShowEnum::GEM);
}

void TopBar::onStarPoints() {
    StarPointsView::create();
}
