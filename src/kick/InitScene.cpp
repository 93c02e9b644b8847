/*
 * Decides where the player goes when the start scene loads. The saved state is first read into a
 * plain StartFacts, startRoute() turns that into one route without touching storage or scenes, and
 * route() then carries it out by loading a scene or opening a view. Time scale, frame rate and
 * language are set before that, so whatever opens already runs with them.
 */
#include "kick/InitScene.h"

#include <string>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4RGlobalCookie.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/SceneNames.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "kick/InitMatchCommands.h"
#include "services/LM.h"
#include "ui/career/ChooseFirstClubView.h"
#include "ui/career/ChooseNationView.h"
#include "ui/replay/TutoReplayControler.h"

namespace {

bool anySlotHasData() {
    for (int slot = 0; slot < static_cast<int>(K4RGlobalCookie::DATA_NAMES.size()); ++slot) {
        if (K4RGlobalCookie::haveDataInSlot(slot)) return true;
    }
    return false;
}

void startTuto() {
    InitTutoMatchCommand().excute();
}

void tutoAfterNation() {
    // The callback starts the tutorial a moment after the nation is chosen, and startTuto() then
    // replaces the scene.
    DelayCall::call(startTuto, InitScene::TUTO_DELAY);
}

void firstClub() {
    ChooseFirstClubView::create();
}

}  // namespace

StartFacts StartFacts::read() {
    StartFacts f;
    const std::string remembered = K4RGlobalCookie::lastUsedDataName();
    // A remembered name alone is not enough: if its file does not read as a career, the router
    // goes on to the slots.
    f.rememberedCareer = !remembered.empty() && K4RGlobalCookie::getData(remembered).has_value();
    f.slotHasData = anySlotHasData();
    f.isNewLeague = CreateLeagueSession::isNewLeague;
    f.isFirstKickDone = Cookie::isFirstKickDone();
    f.isTutoDone = Cookie::isTutoDone();
    f.nation = Cookie::nation();
    return f;
}

// The order of the tests is the rule. A remembered career wins over everything else, and a filled
// slot leads to the slot choice unless a new career was asked for. With a new career asked for,
// the first kick and the tutorial done and nation 3 saved, the first three tests fail and the
// answer is FIRST_CLUB.
StartRoute startRoute(const StartFacts& f) {
    if (f.rememberedCareer) return StartRoute::LEAGUE_SCENE;
    if (f.slotHasData && !f.isNewLeague) return StartRoute::SLOTS_SCENE;
    if (!f.isFirstKickDone) return StartRoute::FIRST_RUN;
    if (f.isTutoDone) return f.nation != 0 ? StartRoute::FIRST_CLUB : StartRoute::NATION_THEN_FIRST_CLUB;
    return StartRoute::NATION_THEN_TUTO;
}

void InitScene::start() {
    // The time scale belongs to the engine, not to the scene, so a pause left by the scene before
    // would otherwise carry on here.
    engine::Time::setTimeScale(1);
    engine::Time::setTargetFrameRate(GameConfig::FRAME_RATE);
    // Set before routing, because the views opened by a route may show text at once.
    LM::setCURRENT_LANG(Cookie::lang());
    engine::Screen::setSleepTimeout(SLEEP_TIMEOUT);
    route(startRoute(StartFacts::read()));
}

void InitScene::route(StartRoute r) {
    switch (r) {
        case StartRoute::LEAGUE_SCENE:
            loadSceneByName(SceneNames::LEAGUE_SCENE);
            break;
        case StartRoute::SLOTS_SCENE:
            loadSceneByName(SceneNames::SLOTS_SCENE);
            break;
        case StartRoute::FIRST_RUN:
            TutoReplayControler::create();
            break;
        case StartRoute::FIRST_CLUB:
        // Both routes share one call, since createLeague() looks at the saved nation itself and
        // can also be called without the router.
        case StartRoute::NATION_THEN_FIRST_CLUB:
            createLeague();
            break;
        case StartRoute::NATION_THEN_TUTO:
            ChooseNationView::create(tutoAfterNation);
            break;
    }
}

void InitScene::createLeague() {
    CreateLeagueSession::nation = Cookie::nation();
    if (CreateLeagueSession::nation != 0)
        ChooseFirstClubView::create();
    else
        ChooseNationView::create(firstClub);
}
