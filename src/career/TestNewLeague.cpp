/*
 * Drives a career without playing a match: results are booked through SeasonBooking until nothing
 * is left, then the season is changed. The choice in dp takes effect only through onResultChange,
 * which turns it into the result that both booking methods read. The auto-run chains the same
 * public methods, with cor_ telling whether one is pending. Matches must come before the season
 * change, which is refused until the player's league has ended.
 */
#include "career/TestNewLeague.h"

#include <string>

#include "career/CareerRandom.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RMatchResult.h"
#include "career/K4RUtil.h"
#include "career/SeasonBooking.h"
#include "engine/core/Log.h"

namespace {

void logRow(const K4RTeamStatusVO& row) {
    engine::Log::debug(std::to_string(row.teamID) + " w" + std::to_string(row.win) + " d" +
                       std::to_string(row.draw) + " l" + std::to_string(row.lose) + " goals " +
                       std::to_string(row.goals) + " points " + std::to_string(row.points()));
}

void logLine(const K4RScheduleVO& line) {
    engine::Log::debug("round " + std::to_string(line.round) + ": " + std::to_string(line.team1) + " - " +
                       std::to_string(line.team2) +
                       (line.isDone ? " result " + std::to_string(line.result) : "") +
                       (line.canShow ? "" : " (hidden)"));
}

// Null stands for a cup the career does not have; otherwise the pointer leads into the record
// itself and is good only as long as that stays in place.
const K4RCupStatus* cupOf(const std::optional<K4RCupStatus>& cup) {
    return cup ? &*cup : nullptr;
}

}  // namespace

void TestNewLeague::start() {
    if (K4RGlobalCookie::haveDataInSlot(SLOT)) {
        // Slots are logged counting from 1, so slot 0 appears as 1.
        engine::Log::error("no test career: slot " + std::to_string(SLOT + 1) +
                           " holds one (start the scene with a --data-dir of its own)");
        return;
    }
    K4RGlobalSim::instance().init(CLUB, NATION, PLAYER_NAME, SLOT);
}

void TestNewLeague::simNextMatch() {
    SeasonBooking::simNextMatch(result == -1 ? SeasonBooking::randomResult() : result, false);
}

void TestNewLeague::simAllLeftMatchs() {
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    while (!sim.isLeagueAndCupEnd()) {
        // A random result is drawn anew for each match. The break is needed because a booking that
        // fails would leave the end condition unchanged and the loop running forever.
        if (!SeasonBooking::simNextMatch(result == -1 ? SeasonBooking::randomResult() : result, false)) break;
    }
}

void TestNewLeague::nextSeason() {
    K4RGlobalSim& sim = K4RGlobalSim::instance();
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    // Only the league has to be over; the cup is not asked about here.
    if (!record || !sim.isMyLeagueEnd()) {
        engine::Log::error("league not end");
        return;
    }
    // Nothing keeps the draw from hitting the current club again, so the club stays in slightly
    // more than half of the cases.
    const int club = CareerRandom::value() < 0.5f ? record->myClub : CareerRandom::whole(1, LAST_CLUB_ID);
    sim.prepareForNextSeason(club);
}

void TestNewLeague::onResultChange() {
    switch (dp) {
        case 1:
            result = K4RMatchResult::WIN;
            break;
        case 2:
            result = K4RMatchResult::DRAW;
            break;
        case 3:
            result = K4RMatchResult::LOSE;
            break;
        // 0 and every other unlisted choice go back to drawing at random.
        default:
            result = -1;
    }
}

void TestNewLeague::autoRunLeague() {
    if (cor_) {
        stopRoutine(cor_);
        // The handle has to be emptied, or the next press would try to stop again instead of
        // starting.
        cor_ = {};
        return;
    }
    cor_ = startRoutine(autoRun());
}

engine::Routine TestNewLeague::autoRun() {
    // Waiting a frame lets autoRunLeague store the handle before the last line here clears it. It
    // is also the only point where a stop can take effect, as the rest runs through in one go.
    co_await engine::nextFrame();
    simAllLeftMatchs();
    nextSeason();
    cor_ = {};
}

void TestNewLeague::showCurrentTable() {
    for (const K4RTeamStatusVO& row : K4RUtil::getSortedTeams())
        logRow(row);
}

void TestNewLeague::showFixture() {
    for (const K4RScheduleVO& line : K4RUtil::getMyLeagueSchedule())
        logLine(line);
}

void TestNewLeague::showLeagueCupFixtrues() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    for (const K4RScheduleVO& line : K4RUtil::geCupSchedule(cupOf(record->leagueCupStatus)))
        logLine(line);
}

void TestNewLeague::showLeagueCupTable() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    // Pointers to the optionals avoid copying the cups; the league cup's rows are logged first,
    // then the national cup's, with no line between them.
    for (const std::optional<K4RCupStatus>* cup : {&record->leagueCupStatus, &record->nationalCupStatus}) {
        for (const K4RTeamStatusVO& row : K4RUtil::getSortedGroupTeams(cupOf(*cup)))
            logRow(row);
    }
}
