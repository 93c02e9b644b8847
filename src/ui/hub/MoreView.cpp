/*
 * Runs the hub's page of extras, most of whose buttons just open another view. The daily award is
 * the involved part: it needs a server time, so a press without one starts a request, shows a
 * loading cover and comes back to the award when the clock answers. isAskGmtTimer marks that a
 * request and its cover are open, and _clockToken holds the subscription that waits for the
 * answer. The sign-in label is redrawn at the start and after each login or logout.
 */
#include "ui/hub/MoreView.h"

#include <string>

#include "career/GMTTimer.h"
#include "career/K4RGlobalCookie.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "meta/GKit.h"
#include "meta/GPlay.h"
#include "platform/DeviceFacts.h"
#include "platform/OpenUrl.h"
#include "platform/SettingsStore.h"
#include "services/LM.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/StageLoading.h"
#include "ui/hub/ChooseLangView.h"
#include "ui/hub/DailyAwardResultView.h"
#include "ui/hub/FeedbackView.h"
#include "ui/hub/RateAlert.h"
#include "ui/hub/SettingView.h"
#include "ui/replay/ReplayListView.h"

using namespace screen_parts;

namespace {

bool iOS() {
    return platform::DeviceFacts::current().os == platform::DeviceFacts::Os::IOS;
}

// The clock that has a server time; null while it has none.
GMTTimer* readyClock() {
    GMTTimer* clock = GMTTimer::instance();
    return clock && clock->isReady() ? clock : nullptr;
}

}  // namespace

void MoreView::awake() {
    gplayBtn = onClick(this, "gplayBtn", &MoreView::onToggleGPlay);
    dailyAwardBtn = onClick(this, "dailyAwardBtn", &MoreView::onDailyAward);
    verTxt = part<engine::Text>(*this, "verTxt");
    onClick(this, "replayBtn", &MoreView::onReplay);
    onClick(this, "rateBtn", &MoreView::rateUs);
    onClick(this, "shareBtn", &MoreView::share);
    onClick(this, "langBtn", &MoreView::onChooseLang);
    onClick(this, "settingBtn", &MoreView::onSetting);
    onClick(this, "ppBtn", &MoreView::onPP);
    onClick(this, "tapArea", &MoreView::onTap);
    onClick(this, "feedbackBtn", &MoreView::onFeedback);
}

void MoreView::start() {
    refreshGPlayBtn();
    // The mode is still REPLAY when the hub is entered from a replay.
    if (KickSession::mode == KickGameMode::REPLAY) ReplayListView::create(false);
    setText(verTxt, "V" + platform::DeviceFacts::current().appVersion);
    if (GPlay* games = GPlay::instance())
        _loginToken =
            games->onGPlayLoginSuccess.add(whileAlive(this, [](MoreView& v) { v.refreshGPlayBtn(); }));
}

void MoreView::onDestroy() {
    if (GPlay* games = GPlay::instance(); games && _loginToken)
        games->onGPlayLoginSuccess.remove(_loginToken);
    if (GMTTimer* clock = GMTTimer::instance(); clock && _clockToken)
        clock->onResultHandler.remove(_clockToken);
    // The loading cover is not part of this page, so a page destroyed in mid-request must take it
    // away itself.
    if (isAskGmtTimer) StageLoading::remove();
}

void MoreView::update() {
    // The counter is tested before it is raised, so the button is checked on the first update and
    // then on every 30th one after it.
    if (frame++ % CHECK_FRAMES == 0) refreshDailyAwardBtn();
}

void MoreView::refreshDailyAwardBtn() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    engine::Button* b = dailyAwardBtn.get();
    if (!career || !b) return;
    const GMTTimer* clock = readyClock();
    // Without a server time the button stays enabled, because pressing it is what asks for the
    // time. With one, an award taken at second 1000 enables the button again from second 87400.
    b->setInteractable(!clock || clock->nowServerSeconds() - career->dailyAwardTime >= DAY);
}

void MoreView::refreshGPlayBtn() {
    engine::Button* b = gplayBtn.get();
    auto* t = b ? part<engine::Text>(*b, "Text") : nullptr;
    if (!t) return;
    GPlay* games = GPlay::instance();
    t->setText(games && games->isLogined() ? LM::getText("logoutGP") + " " + games->userName
                                           : LM::getText("connectGP"));
}

void MoreView::onReplay() {
    ReplayListView::create(false);
}

void MoreView::onToggleGPlay() {
    GPlay* games = GPlay::instance();
    if (!games) return;
    // The reply may come after the page is gone, so the callback is tied to this object's life.
    auto redraw = whileAlive(this, [](MoreView& v) { v.refreshGPlayBtn(); });
    if (games->isLogined())
        games->logout(redraw);
    else
        games->silentLogin([redraw](bool) { redraw(); });
}

void MoreView::rateUs() {
    RateAlert::create();
}

void MoreView::share() {
    if (iOS()) {
        if (GKit* kit = GKit::instance())
            kit->share(shareTex, LM::getText("shareDesc", {GameConfig::APP_STORE_URL}), nullptr);
    } else if (GPlay* games = GPlay::instance()) {
        games->shareText(LM::getText("shareDesc", {GameConfig::GOOGLE_STORE_URL()}));
    }
}

void MoreView::onDailyAward() {
    if (GMTTimer* clock = readyClock()) {
        const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        // The wait is tested again here because the button's state can be up to 30 frames old, and
        // because onGMTTimerReady calls this method without looking at the button.
        if (!career || clock->nowServerSeconds() - career->dailyAwardTime < DAY) return;
        DailyAwardResultView::create(false, nullptr);
        return;
    }
    if (isAskGmtTimer) return;  // one request at a time
    GMTTimer* clock = GMTTimer::instance();
    if (!clock) {
        // No clock to ask: as if it had not answered.
        GameHint::create(LM::getText("no_internet"), engine::Color::red);
        return;
    }
    isAskGmtTimer = true;
    StageLoading::create(LM::getText("loading"), false);
    // Subscribed before the request is sent, so that an answer given within getTime() is not
    // missed.
    _clockToken = clock->onResultHandler.add(whileAlive(this, [](MoreView& v) { v.onGMTTimerReady(); }));
    clock->getTime();
}

// Closes the request whether or not it brought a time. The cover, the flag and the subscription
// are cleared first, so a later press can ask again.
void MoreView::onGMTTimerReady() {
    if (isAskGmtTimer) StageLoading::remove();
    isAskGmtTimer = false;
    if (GMTTimer* clock = GMTTimer::instance(); clock && _clockToken)
        clock->onResultHandler.remove(_clockToken);
    // Zero marks the subscription as removed, which keeps onDestroy from removing it a second
    // time.
    _clockToken = 0;
    // The player may have changed tabs while waiting, and no popup should then appear over another
    // page.
    if (!gameObject()->activeInHierarchy()) return;
    // onDailyAward is called only with a ready clock, so it takes its award path and cannot start
    // another request from here.
    if (readyClock())
        onDailyAward();
    else
        GameHint::create(LM::getText("no_internet"), engine::Color::red);
}

void MoreView::onChooseLang() {
    ChooseLangView::create();
}

void MoreView::onSetting() {
    SettingView::create();
}

void MoreView::onPP() {
    platform::openUrl(platform::SettingsStore::shared().getString(PRIVACY_URL_SETTING, PRIVACY_URL));
}

void MoreView::onTap() {
    if (GameConfig::debugOn) return;
    const float now = engine::Time::unscaledTime();
    // The window runs from the first tap of a series, not from the latest one. Taps at seconds 10,
    // 11, 12, 13 and 14 count to five within it, while a next tap at second 16 starts again at
    // one. The initial lastTapTime of -1000 makes the very first tap open a new window.
    if (now - lastTapTime > TAP_WINDOW) {
        lastTapTime = now;
        tapNum = 1;
    } else {
        tapNum += 1;
    }
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const std::string code = platform::SettingsStore::shared().getString(DEBUG_CODE_SETTING, DEBUG_CODE);
    // The count alone is not enough: the current career's player must also bear the name held in
    // code.
    if (now - lastTapTime < TAP_WINDOW && tapNum >= TAPS && career && career->playerName == code)
        GameConfig::debugOn = true;
}

void MoreView::onFeedback() {
    FeedbackView::create(false);
}
