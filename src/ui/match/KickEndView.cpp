/*
 * Shows the result of a career kick as a timed sequence and then offers continue, replay, save and
 * screenshot. start() locks the buttons, shows the state before the kick, and schedules the chance
 * flash, the new goal count and the automatic replay, after which the buttons unlock. Saving and
 * taking a screenshot finish later, each guarded by its own flag against a second start. The view
 * outlives scene loads, so it listens for them and closes itself when anything but the kick scene
 * is loaded.
 */
#include "ui/match/KickEndView.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/K4RReplayManager.h"
#include "core/SceneNames.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplaySaver.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/ScreenShotViews.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/match/ChancesBar.h"
#include "ui/match/PlayerLevelRules.h"
#include "ui/match/ResultStatusBar.h"

using namespace screen_parts;

namespace {

const engine::Color HINT_GREEN{0.3f, 0.85f, 0.3f, 1.0f};
const engine::Color HINT_RED{0.9f, 0.25f, 0.25f, 1.0f};

}  // namespace

KickEndView* KickEndView::create(std::function<void()> onContinueCB, std::function<void()> onReplayCB,
                                 bool directShow) {
    // When the layout does not open, the callbacks are dropped and the caller gets null.
    KickEndView* view = open<KickEndView>(LAYOUT);
    if (!view) return nullptr;
    view->onContinueCB_ = std::move(onContinueCB);
    view->onReplayCB_ = std::move(onReplayCB);
    view->directlyShow = directShow;
    return view;
}

void KickEndView::awake() {
    // Replaying reloads the kick scene, and without this the view would go with the old one.
    engine::dontDestroyOnLoad(gameObject());
    attach<ChancesBar>("Panel/Panel/ChancesBar");
    attach<ResultStatusBar>("Panel/Panel/ResultStatusBar");
    panel_ = transform()->find("Panel/Panel");
    saveImg_ = object(*this, "Panel/Panel/saveBtn/saveImg");
    savingImg_ = object(*this, "Panel/Panel/saveBtn/savingImg");
    continueBtn_ = onClick(this, CONTINUE_BTN, &KickEndView::onContinue);
    onClick(this, REPLAY_BTN, &KickEndView::onReplay);
    saveBtn_ = onClick(this, SAVE_BTN, &KickEndView::onSaveReplay);
    shareBtn_ = onClick(this, SHARE_BTN, &KickEndView::onScreenShot);
    if (engine::World* world = engine::World::current())
        sceneLoaded_ =
            world->sceneLoaded().add(whileAlive(this, [](KickEndView& v, const std::string& scene) {
                if (scene != SceneNames::KICK_SCENE) v.close();
            }));
}

void KickEndView::lock(bool locked) {
    setInteractable(saveBtn_, !locked);
    setInteractable(continueBtn_, !locked);
    setInteractable(shareBtn_, !locked);
}

void KickEndView::appear() {
    engine::Transform* panel = panel_.get();
    if (!panel) return;
    // The resting place is read before the panel is moved, as the tween needs it as its target.
    // The panel starts 15 lower and 1.65 times as large.
    const engine::Vector3 place = panel->localPosition();
    panel->setLocalPosition(place + engine::Vector3{0, -APPEAR_DROP, 0});
    panel->setLocalScale({APPEAR_SCALE, APPEAR_SCALE, APPEAR_SCALE});
    engine::Tween::scale(panel, {1, 1, 1}, APPEAR_TIME)->setEase(engine::Ease::InCubic);
    engine::Tween::localMove(panel, place, APPEAR_TIME)->onComplete([] {
        SoundManager::playSound("putSound", 0, 0.8f, 1);
    });
}

void KickEndView::start() {
    lock(true);
    appear();
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!match) return;
    const bool isWin = match->isLastKickWin();
    ResultStatusBar* status = gameObject()->getComponentInChildren<ResultStatusBar>();
    ChancesBar* chances = gameObject()->getComponentInChildren<ChancesBar>();
    if (status) status->setData(match->winData);
    // Old and new count are equal here, so no chance is newly used yet; the delayed call below
    // raises the new count by 1.
    if (chances) chances->setData(match->winData.totalChances, match->usedChances(), match->usedChances());
    // goals() already includes a kick just won: with 3 goals after a win the bar shows 2 first and
    // 3 later.
    const int goalsBefore = isWin ? match->goals() - 1 : match->goals();
    invoke(
        "goalsBefore",
        [this, goalsBefore] {
            if (auto* s = gameObject()->getComponentInChildren<ResultStatusBar>())
                s->setGolas(goalsBefore, false);
        },
        KickEndTimes::GOALS_BEFORE);
    invoke(
        "chance",
        [this] {
            // Fetched again when the delay ends, since the match seen by start() may be gone by
            // then.
            const K4RLeagueMatch* m = K4RLeagueMatch::instance();
            auto* c = gameObject()->getComponentInChildren<ChancesBar>();
            if (m && c) c->setData(m->winData.totalChances, m->usedChances(), m->usedChances() + 1);
        },
        KickEndTimes::CHANCE_FLASH);
    invoke(
        "goalsNow",
        [this] {
            const K4RLeagueMatch* m = K4RLeagueMatch::instance();
            auto* s = gameObject()->getComponentInChildren<ResultStatusBar>();
            if (m && s) s->setGolas(m->goals(), true);
        },
        KickEndTimes::GOALS_NOW);
    invoke(
        "replay",
        [this] {
            // The first replay starts by itself, and the callback is kept so that the replay
            // button can run it again.
            if (onReplayCB_) onReplayCB_();
            lock(false);
        },
        kickEndReplayDelay(isWin, K4RLeagueMatch::isFinalChance()));
}

void KickEndView::onContinue() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->stopAll();
    // Taken out of the member before close(), because onDestroy() clears it; a second click finds
    // it empty and calls nothing.
    std::function<void()> cb = std::move(onContinueCB_);
    onContinueCB_ = nullptr;
    // Closed first: the callback may load a scene or open the next screen.
    close();
    if (cb) cb();
}

void KickEndView::onReplay() {
    if (onReplayCB_) onReplayCB_();
}

void KickEndView::onSaveReplay() {
    if (saving_) return;
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // The save is refused once the stored replays reach the limit, for instance 5 of 5, and also
    // when there is no career.
    if (!career || static_cast<int>(K4RReplayCookie::getAllReplays(career->saveSlotID).size()) >=
                       career->maxReplaySlots) {
        GameHint::create(LM::getText("replayFull"), engine::Color::white);
        return;
    }
    // Set before the saver is created, since onSaved() ignores an answer while this is false.
    saving_ = true;
    setInteractable(saveBtn_, false);
    setInteractable(shareBtn_, false);
    setInteractable(continueBtn_, false);
    show(saveImg_, false);
    show(savingImg_, true);
    // The saver outlives the kick scene's reloads and answers once, saved or not, while this screen lives.
    savingRecord_ = K4RReplayManager::recording;
    K4RReplaySaver::create(savingRecord_, whileAlive(this, [](KickEndView& v, bool ok) { v.onSaved(ok); }),
                           this);
}

void KickEndView::onSaved(bool success) {
    // An answer that comes when no save is running is ignored.
    if (!saving_) return;
    saving_ = false;
    // After a success the save button stays off, so the same replay is not stored twice; a failure
    // allows another try.
    setInteractable(saveBtn_, !success);
    if (success && savingRecord_) savingRecord_->saved = true;
    savingRecord_.reset();
    GameHint::create(LM::getText(success ? "saveSucess" : "saveFail"), success ? HINT_GREEN : HINT_RED);
    show(saveImg_, true);
    show(savingImg_, false);
    setInteractable(shareBtn_, true);
    setInteractable(continueBtn_, true);
}

void KickEndView::onScreenShot() {
    if (shotScreenCor_) return;
    // Held until the routine ends, so clicks in between do not start a second capture.
    shotScreenCor_ = true;
    startRoutine(screenShot());
    SoundManager::playSound(SoundManager::screenShot, 0, 1, 1);
}

void KickEndView::showCanvas(bool on) {
    if (auto* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->setEnabled(on);
}

// Pauses the replay, hides this canvas and the hint, and waits for the end of the frame so that
// the picture is drawn without them. The frame overlay is created before the capture and removed
// one frame after it.
engine::Routine KickEndView::screenShot() {
    if (K4RReplayManager* replay = K4RReplayManager::instance()) replay->paused = true;
    ScreenShotFrame* frame = ScreenShotFrame::create();
    engine::Ref<engine::GameObject> overlay = frame ? frame->gameObject() : nullptr;
    showCanvas(false);
    GameHint::remove();
    co_await engine::endOfFrame();
    // The screenshot view gets this callback to bring the canvas back and resume the replay; if
    // this view is gone by then, only the replay part applies.
    auto shown = whileAlive(this, [](KickEndView& v) { v.showCanvas(true); });
    SaveScreenShotView::create(engine::ScreenCapture::readScreen(), [shown] {
        if (K4RReplayManager* replay = K4RReplayManager::instance()) replay->paused = false;
        shown();
    });
    co_await engine::nextFrame();
    shotScreenCor_ = false;
    if (overlay) engine::destroy(overlay.get());
}

void KickEndView::onDestroy() {
    onContinueCB_ = nullptr;
    onReplayCB_ = nullptr;
    // The world may already be gone at shutdown; otherwise the listener must be taken off by its
    // token.
    if (engine::World* world = engine::World::current()) world->sceneLoaded().remove(sceneLoaded_);
}
