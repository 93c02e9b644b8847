/*
 * Stages the title celebration: start wires the two buttons, schedules the cheer, hides the top
 * bar, dresses the players and shows the title. The match is looked up afresh at each step instead
 * of being kept, and showTitle relies on start having tested it. After that the buttons drive
 * everything: one leaves for the result or the hub, the other runs a screenshot routine spread
 * over frames, with shotScreenCor keeping a second one from starting.
 */
#include "kick/SetChampionScene.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/KitAndSkinHelper.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "looks/PlayerModel.h"
#include "services/SoundManager.h"
#include "ui/ScreenShotViews.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/TopBar.h"
#include "ui/match/MatchResultView.h"

namespace {

// The scene's interface (its buttons) is left out of the picture.
void showCanvas(bool on) {
    engine::World* world = engine::World::current();
    engine::GameObject* object = world ? world->find("Canvas") : nullptr;
    if (auto* canvas = object ? object->getComponent<engine::Canvas>() : nullptr) canvas->setEnabled(on);
}

}  // namespace

void SetChampionScene::start() {
    // Returns before anything is bound or scheduled, so no button action or cheer is left pending
    // while the hub loads.
    if (!K4RGlobalCookie::currentLeagueData()) {
        loadSceneByName(SceneNames::LEAGUE_SCENE);
        return;
    }
    listen();
    SoundManager* sound = SoundManager::instance();
    if (sound && sound->soundOn) {
        DelayCall::call(
            [] {
                // World and sound manager are fetched again when the delay ends, since either may
                // be gone by then; soundOn is not asked a second time.
                engine::World* world = engine::World::current();
                SoundManager* s = SoundManager::instance();
                if (!world || !s) return;
                auto* source = world->createObject("AUdio")->addComponent<engine::AudioSource>();
                source->clip = s->clip(SoundManager::cheerSound);
                source->play();
            },
            CHEER_DELAY);
    }
    if (TopBar* bar = TopBar::instance()) bar->setVisible(false);
    dressPlayers();
    if (K4RLeagueMatch::instance()) showTitle();
}

void SetChampionScene::dressPlayers() {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerModel* model = players[i].get();
        if (!model) continue;
        // Slot 0 is the user's own player. The others are drawn from his team in the fixture, or
        // are his own player too when there is no match.
        if (i == 0 || !match)
            model->loadMyPlayer();
        else
            model->loadPlayerByTeamRandom(match->againstVO.myTeam());
        // Set between the load and the refresh, so the kit is in place when refreshView runs.
        model->kit = KitAndSkinHelper::tempMyKit;
        model->refreshView();
    }
}

void SetChampionScene::showTitle() {
    const K4RAgainstVO& fixture = K4RLeagueMatch::instance()->againstVO;
    std::string title;
    bool worldCup = false;
    if (fixture.isLeague()) {
        if (const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(fixture.leagueIndex))
            title = league->leagueName;
    } else if (fixture.isCup()) {
        if (const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(fixture.cupID)) title = cup->name;
        // Depends on the id alone, so the right trophy shows even if no cup record is found and
        // the title stays empty.
        worldCup = fixture.cupID == WORLD_CUP_ID;
    }
    if (normalCup) normalCup->setActive(!worldCup);
    if (wcCup) wcCup->setActive(worldCup);
    for (engine::TextMesh* t : {txt1.get(), txt2.get()})
        if (t) t->text = title;
}

void SetChampionScene::listen() {
    auto bind = [this](engine::GameObject* button, void (SetChampionScene::*action)()) {
        if (auto* b = button ? button->getComponent<engine::Button>() : nullptr)
            b->onClick.add(whileAlive(this, [action](SetChampionScene& self) { (self.*action)(); }));
    };
    bind(continueBtn.get(), &SetChampionScene::onContinue);
    bind(shareBtn.get(), &SetChampionScene::onScreenShot);
}

void SetChampionScene::onContinue() {
    // Both buttons go first, so neither can be pressed again while the result view is up.
    for (engine::GameObject* button : {continueBtn.get(), shareBtn.get()})
        if (button) button->setActive(false);
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    // A match that is neither league nor cup leaves for the hub, just as having no match does.
    if (match && (match->againstVO.isLeague() || match->againstVO.isCup()))
        MatchResultView::create();
    else
        loadSceneByName(SceneNames::LEAGUE_SCENE);
}

void SetChampionScene::onScreenShot() {
    if (shotScreenCor) return;
    // Raised before the routine starts, so further presses are dropped until screenShot lowers it.
    shotScreenCor = true;
    startRoutine(screenShot());
    SoundManager::playSound(SoundManager::screenShot, 0, 1, 1);
}

engine::Routine SetChampionScene::screenShot() {
    ScreenShotFrame* frame = ScreenShotFrame::create();
    engine::Ref<engine::GameObject> overlay = frame ? frame->gameObject() : nullptr;
    // Canvas and hint must go before the wait for the end of the frame, or they would still be in
    // the picture read there. The canvas comes back through the callback given to the save view.
    showCanvas(false);
    GameHint::remove();
    co_await engine::endOfFrame();
    SaveScreenShotView::create(engine::ScreenCapture::readScreen(), [] { showCanvas(true); });
    co_await engine::nextFrame();
    shotScreenCor = false;
    if (overlay) engine::destroy(overlay.get());
}
