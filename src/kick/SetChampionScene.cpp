#include "kick/SetChampionScene.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "core/SceneNames.h"
#include "engine/input/Input.h"
#include "services/SoundManager.h"
#include "ui/ResultViews.h"

void SetChampionScene::start() {
    if (!K4RGlobalCookie::currentLeagueData()) {
        _continued = true;
        loadSceneByName(SceneNames::LEAGUE_SCENE);
        return;
    }
    SoundManager::playSound(SoundManager::cheerSound, CHEER_DELAY, 1, 1);
    if (K4RLeagueMatch::instance()) showTitle();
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
        worldCup = fixture.cupID == WORLD_CUP_ID;
    }
    if (normalCup) normalCup->setActive(!worldCup);
    if (wcCup) wcCup->setActive(worldCup);
    for (engine::TextMesh* t : {txt1.get(), txt2.get()})
        if (t) t->text = title;
}

void SetChampionScene::update() {
    if (!_continued &&
        (engine::Input::getKeyDown(engine::KeyCode::Return) || engine::Input::getMouseButtonUp(0)))
        onContinue();
}

void SetChampionScene::onContinue() {
    _continued = true;
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (match && (match->againstVO.isLeague() || match->againstVO.isCup()))
        MatchResultView::create();
    else
        loadSceneByName(SceneNames::LEAGUE_SCENE);
}
