/*
 * Takes a career kick from its outcome to the next kick or the end of the match. A goal is booked
 * at once and leads to the end view, while a miss first offers a revive. Continuing from the end
 * view uses a chance and decides whether the match goes on; a replay reloads the kick scene with
 * this handler still alive. At the end of the match the result goes to the league, cup, event or
 * free-kick booking, and then to a result view or the champion scene.
 */
#include "kick/HandleEndOfLeagueKick.h"

#include <optional>
#include <string>

#include "career/K4RAgainstVO.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RMatchResult.h"
#include "career/K4RUtil.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "levelgen/LevelDataGenerator.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "ui/economy/EventMatchResultView.h"
#include "ui/economy/FreeKickMatchResultView.h"
#include "ui/match/KickEndView.h"
#include "ui/match/MatchResultView.h"
#include "ui/match/ReviveCDView.h"
#include "ui/match/ReviveCDViewForTraining.h"

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    const std::string end(suffix);
    // The length check comes first because the unsigned subtraction would wrap for a string
    // shorter than the suffix.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void unlock(const char* achievement) {
    if (GPlay* games = GPlay::instance()) games->unlockAchivement(achievement);
}

// A goal without a kicking foot in its animation (a header) goes to the better foot, the right on a tie.
void bookFoot(K4RLeagueMatch& match, const std::string& shootAni) {
    if (endsWith(shootAni, "_L")) {
        match.leftFootGoal += 1;
    } else if (endsWith(shootAni, "_R")) {
        match.rightFootGoal += 1;
    } else {
        const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        if (career && career->skill.leftFootExpNew > career->skill.rightFootExpNew)
            match.leftFootGoal += 1;
        else
            match.rightFootGoal += 1;
    }
}

void resultScreenOrTitle(bool title) {
    if (title)
        loadSceneByName(SceneNames::CHAMPION_SCENE);
    else
        MatchResultView::create();
}

void endLeagueFixture(const K4RMatchResult& result) {
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    // The round is booked before the league's end and the table are looked at, so both take this
    // match into account.
    sim.handeEndOfRound(result);
    if (!sim.isMyLeagueEnd()) {
        MatchResultView::create();
        return;
    }
    // The title needs first place in the finished table; without career data the plain result is
    // shown.
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    resultScreenOrTitle(career && K4RUtil::getLeagueTeamOrder(career->myClub) == 1);
}

void endCupFixture(const K4RAgainstVO& fixture, const K4RMatchResult& result) {
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    const bool national = fixture.isNationalCup();
    (national ? sim.nationalCupSim : sim.leagueCupSim).handeEndOfRound(result);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // Points at the career's own optional status, so that a missing career and a cup without a
    // status both end as a null cup below.
    const std::optional<K4RCupStatus>* status = nullptr;
    if (career) status = national ? &career->nationalCupStatus : &career->leagueCupStatus;
    const K4RCupStatus* cup = status && status->has_value() ? &**status : nullptr;
    if (!K4RUtil::isCupFinished(cup)) {
        MatchResultView::create();
        return;
    }
    resultScreenOrTitle(K4RUtil::getCupOrder(cup) == 1);
}

}  // namespace

HandleEndOfLeagueKick* HandleEndOfLeagueKick::create() {
    return make<HandleEndOfLeagueKick>("HandleEndOfLeagueKick");
}

void HandleEndOfLeagueKick::awake() {
    _instance = this;
    // A replay reloads the kick scene, and the handler has to survive that. The listener below
    // ends it as soon as a different scene loads.
    engine::dontDestroyOnLoad(gameObject());
    // The listener holds a reference it can test, not a bare pointer, as the handler may be
    // destroyed before the event comes.
    engine::Ref<HandleEndOfLeagueKick> self(this);
    if (engine::World* world = engine::World::current())
        _sceneLoaded = world->sceneLoaded().add([self](const std::string& scene) {
            if (self && scene != SceneNames::KICK_SCENE) self->destroySelf();
        });
}

void HandleEndOfLeagueKick::onDestroy() {
    if (_instance == this) _instance.reset();
    if (engine::World* world = engine::World::current()) world->sceneLoaded().remove(_sceneLoaded);
}

void HandleEndOfLeagueKick::start() {
    const bool won = kickWon();
    K4RLeagueMatch* match = K4RLeagueMatch::instance();
    // Needs both a win and a match, because bookGoal dereferences the session and the match
    // unchecked; a win implies that the session exists.
    if (won && match) bookGoal();
    // A miss is recorded too, before the player is asked about a revive.
    if (match) match->isWinArr.push_back(won);
    if (won)
        invoke(
            "end", [this] { showKickEndView(false); }, END_VIEW_DELAY);
    else
        invoke(
            "end", [this] { showReviveCDView(); }, REVIVE_DELAY);
}

void HandleEndOfLeagueKick::bookGoal() {
    K4RLeagueMatch& match = *K4RLeagueMatch::instance();
    const KickSession& session = *KickSession::instance();
    match.setGoals(match.goals() + 1);
    // The player's assist: a team-mate of his, not he himself, had the ball and scored.
    const engine::GameObject* scorer = session.HoldingBallTeamMate();
    if (scorer && scorer != session.playerKicker.get()) match.setAssist(match.assist() + 1);
    engine::Log::warning(session.lastShootAni + "------------");
    bookFoot(match, session.lastShootAni);
    // Requested on each booked goal, not just the first of the career.
    unlock(Achievements::FIRST_GOAL);
    if (session.hitPostNum >= 3) unlock(Achievements::POST_3);
    Achievements::checkShootAni();
}

void HandleEndOfLeagueKick::showReviveCDView() {
    engine::Ref<HandleEndOfLeagueKick> self(this);
    ReviveCDView::create([self](bool revive) {
        // The answer can come after the handler is gone, and is then ignored.
        if (!self) return;
        if (revive)
            self->onChooseRevive();
        else
            self->showKickEndView(false);
    });
}

void HandleEndOfLeagueKick::onChooseRevive() {
    // The kick is played again without passing through onContinue, so a revive uses no chance of
    // the match.
    rewind();
    destroySelf();
}

void HandleEndOfLeagueKick::showKickEndView(bool directlyShow) {
    engine::Ref<HandleEndOfLeagueKick> self(this);
    KickEndView::create(
        [self] {
            if (self) self->onContinue();
        },
        [self] {
            if (self) self->onReplay();
        },
        directlyShow);
}

void HandleEndOfLeagueKick::onReplay() {
    // Set before the load, because components of the kick scene read it as they start, such as the
    // bull's-eye that turns off its trigger.
    KickSession::isReplay = true;
    loadSceneByName(SceneNames::KICK_SCENE);
}

void HandleEndOfLeagueKick::onContinue() {
    K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!match) {
        destroySelf();
        return;
    }
    // Counted before the checks below, which need the number of kicks left after this one. Replays
    // do not come through here, so watching one costs nothing.
    match->setUsedChances(match->usedChances() + 1);
    const WinConData& win = match->winData;
    const bool challenge =
        KickSession::mode == KickGameMode::EVENTS || KickSession::mode == KickGameMode::FREE_KICK;
    // An event or challenge ends as soon as even a draw is out of reach.
    const bool noDrawLeft =
        challenge && match->goals() + (win.totalChances - match->usedChances()) == win.drawGolas - 1;
    // With 5 chances, 3 goals needed for a draw, none scored and 3 used, 0 + 2 equals 3 - 1 and
    // the match ends with two kicks unplayed. Goals plus kicks left falls by at most one per kick,
    // so the equality meets the first kick that puts the draw out of reach.
    if (noDrawLeft || match->usedChances() >= win.totalChances)
        onMatchEnd();
    else
        onNextKick();
    destroySelf();
}

void HandleEndOfLeagueKick::onNextKick() {
    // Cleared before the load, or the next kick would come up as a replay after one had been
    // watched.
    KickSession::isReplay = false;
    // Discards the old level data so that the next kick does not repeat the same set-up.
    LevelDataGenerator::reset();
    loadSceneByName(SceneNames::KICK_SCENE);
}

void HandleEndOfLeagueKick::onMatchEnd() {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!match) return;
    const K4RAgainstVO& fixture = match->againstVO;
    // Taken as a local value before paying and booking, so both work from the same outcome.
    const K4RMatchResult result = match->resultData();
    if (fixture.isLeague() || fixture.isCup()) {
        // Paid in memory first: the booking's save holds the money and star points with the round.
        MatchResultView::payMatch();
        if (fixture.isLeague())
            endLeagueFixture(result);
        else
            endCupFixture(fixture, result);
    } else if (fixture.isEvent()) {
        // The outcome is booked before its view is made; the view is told just whether it was a
        // win, so a draw shows like a loss there.
        K4REventsManager::handeEndOfMatch(result.result, *fixture.eventMatchVO);
        EventMatchResultView::create(result.result == K4RMatchResult::WIN, *fixture.eventMatchVO);
    } else if (fixture.isFreeKick()) {
        K4RFreeKickMatchManager::handeEndOfMatch(result.result, *fixture.freeKickVO);
        FreeKickMatchResultView::create(result.result == K4RMatchResult::WIN, *fixture.freeKickVO);
    }
}
