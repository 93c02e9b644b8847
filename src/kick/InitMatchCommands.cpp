/*
 * Prepares the shared state of a kick and then loads the kick scene, which finds its mode, match
 * or run there. The steps run in a fixed order: mode first, then the match or run, then the
 * dropped caches, and the scene load last. Career matches share one path and differ only in their
 * mode; the side modes first remove the career match.
 */
#include "kick/InitMatchCommands.h"

#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "kick/BatchPlayer.h"
#include "levelgen/LeagueMatchStart.h"
#include "levelgen/LevelDataGenerator.h"
#include "services/AM.h"
#include "ui/MatchStarts.h"

namespace {

void played(KickGameMode mode) {
    // The flag is static and outlives the scene, so one left over from a replay would switch off
    // the kick's builder and referee.
    KickSession::isReplay = false;
    KickSession::mode = mode;
}

// The analytics event, when given, goes between the dropped caches and the load.
void loadKick(const char* event = nullptr) {
    // Without this the scene would build the level data generated for the previous kick.
    LevelDataGenerator::reset();
    BatchPlayer::clearCache();
    if (event) AM::instance().logEvent(event);
    loadSceneByName(SceneNames::KICK_SCENE);
}

void careerMatch(KickGameMode mode, K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    played(mode);
    // The opponent and the items are taken by value and moved along, so they are empty-handed here
    // afterwards.
    LeagueMatchStart::create(std::move(againstVO), std::move(items));
    loadKick();
}

}  // namespace

void InitLeagueMatchCommand::excute(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    careerMatch(KickGameMode::LEAGUE, std::move(againstVO), std::move(items));
}

void InitEventMatchCommand::excute(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    careerMatch(KickGameMode::EVENTS, std::move(againstVO), std::move(items));
}

void InitFreeKickMatchCommand::excute(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    careerMatch(KickGameMode::FREE_KICK, std::move(againstVO), std::move(items));
}

void InitTrainingMatchCommand::excute(int level) {
    // The scene's builder adds each kick to whichever career match exists, so one left standing
    // would collect the training kicks and could lend them its bull's-eye.
    K4RLeagueMatch::remove();
    played(KickGameMode::TRAINING);
    // Created before the load, since the end handler looks the run up through its instance.
    K4RTraningMatch::create(level);
    loadKick();
}

void InitCoinKickMatchCommand::excute() {
    K4RLeagueMatch::remove();
    played(KickGameMode::COIN_KICK);
    K4RKickCoinMatch::create();
    loadKick("InitCoinKickMatch");
}

void InitDartKickMatchCommand::excute() {
    K4RLeagueMatch::remove();
    played(KickGameMode::DART_KICK);
    K4RKickDartMatch::create();
    loadKick("InitDartKickMatch");
}

void InitTutoMatchCommand::excute() {
    played(KickGameMode::TUTO);
    KickSession::canUseForceLevel = false;
    // Sets level 100, from which the tutorial's end handler counts up.
    KickSession::setLevel(FIRST_LEVEL);
    loadKick("tuto_start");
}

// Has to run before a screen starts a kick through MatchStarts. The lambdas capture nothing, and
// each call makes its own command and drops it when excute() returns.
void installMatchStarts() {
    MatchStarts::league = [](K4RAgainstVO a, std::vector<ItemVO> i) {
        InitLeagueMatchCommand().excute(std::move(a), std::move(i));
    };
    MatchStarts::event = [](K4RAgainstVO a, std::vector<ItemVO> i) {
        InitEventMatchCommand().excute(std::move(a), std::move(i));
    };
    MatchStarts::freeKick = [](K4RAgainstVO a, std::vector<ItemVO> i) {
        InitFreeKickMatchCommand().excute(std::move(a), std::move(i));
    };
    MatchStarts::training = [](int level) { InitTrainingMatchCommand().excute(level); };
    MatchStarts::coinKick = [] { InitCoinKickMatchCommand().excute(); };
    MatchStarts::dartKick = [] { InitDartKickMatchCommand().excute(); };
    MatchStarts::tuto = [] { InitTutoMatchCommand().excute(); };
}
