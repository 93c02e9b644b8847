// The calendars, cup round and placing texts, and the next national tournament.
#include <algorithm>

#include "career/CareerTexts.h"
#include "career/K4RCupAgainst.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueAgainst.h"
#include "career/K4RMatchResult.h"
#include "career/K4RUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"

namespace {

// Matches the round number stored in the record, not its position, so gaps in the list do no harm.
// The pointer leads into the given list.
const K4RRoundsVO* recordOfRound(const std::vector<K4RRoundsVO>& records, int round) {
    auto it = std::find_if(records.begin(), records.end(),
                           [round](const K4RRoundsVO& r) { return r.round == round; });
    return it == records.end() ? nullptr : &*it;
}

K4RScheduleVO playedLine(const K4RRoundsVO& record) {
    K4RScheduleVO line;
    line.team1 = record.team1;
    line.team2 = record.team2;
    line.result = record.result;
    line.round = record.round;
    line.isDone = true;
    return line;
}

// Leaves result and isDone at their defaults, which sets a coming match apart from a played one.
K4RScheduleVO futureLine(const K4RAgainstVO& fixture, int round) {
    K4RScheduleVO line;
    line.team1 = fixture.team1;
    line.team2 = fixture.team2;
    line.round = round;
    return line;
}

// An id of 0 means that side is not known, and the calendars drop such a line.
bool bothTeams(const K4RScheduleVO& line) {
    return line.team1 != 0 && line.team2 != 0;
}

// The player's national side's zone; 0 when the nation is not in the table.
int myNationZone() {
    // Each lookup may fail, and a null is handed down the chain until it ends as zone 0.
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const K4RTeamVO* team =
        record ? K4RTeamsConfigProxy::instance().getTeamVOByID(record->myNationalTeam) : nullptr;
    const K4RNationVO* nation = team ? K4RNationConfProxy::instance().getNationByID(team->nationID) : nullptr;
    return nation ? nation->zone : 0;
}

}  // namespace

std::vector<K4RScheduleVO> K4RUtil::getMyLeagueSchedule() {
    std::vector<K4RScheduleVO> lines;
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    const LeagueVO* league =
        record ? K4RLeagueConfProxy::instance().getLeagueVOByIndex(record->leagueIndex) : nullptr;
    if (!league) return lines;
    for (int week = 1; week <= league->totalRounds; ++week) {
        K4RScheduleVO line;
        // A recorded match goes before the computed fixture, so a played week shows what really
        // happened.
        if (const K4RRoundsVO* played = recordOfRound(record->roundRecords, week)) {
            line = playedLine(*played);
        } else if (auto fixture = K4RLeagueAgainst::getAgainstVO(record->myClub, week, record->leagueIndex)) {
            line = futureLine(*fixture, week);
        }
        line.leagueIndex = record->leagueIndex;
        if (bothTeams(line)) lines.push_back(line);
    }
    return lines;
}

std::vector<K4RScheduleVO> K4RUtil::geCupSchedule(const K4RCupStatus* cvo) {
    std::vector<K4RScheduleVO> lines;
    const K4RCupVO* info = cvo ? cvo->info() : nullptr;
    if (!info) return lines;
    // Asked once before the loop, as the answer depends on the cup's state and not on the week.
    const bool finished = isCupFinished(cvo);
    for (int week = 1; week <= info->totalRounds(); ++week) {
        K4RScheduleVO line;
        if (const K4RRoundsVO* played = recordOfRound(cvo->roundRecords, week)) {
            line = playedLine(*played);
        } else if (auto fixture = K4RCupAgainst::getAgainstVO(cvo->myTeam, week, *cvo)) {
            line = futureLine(*fixture, week);
            // Take six group rounds with home and away ties. When round 7 is next, week 7 shows as
            // due and week 8 as its second leg, while week 9 is hidden. When round 8 is next, week
            // 9 is only one ahead but is a first leg, so it still stays hidden.
            if (week <= info->totalRoundsInGroupStage()) {
                line.canShow = true;
            } else if (finished) {
                line.canShow = false;
            } else {
                // Both legs of the next tie show together; later opponents stay hidden.
                line.canShow =
                    cvo->round >= week || (cvo->round + 1 >= week && isSecondRoundInKnouts(week, *cvo));
            }
        }
        line.cupID = cvo->cupID;
        if (bothTeams(line)) lines.push_back(line);
    }
    return lines;
}

// Starts from the league lines and puts each cup line in front of the league match of the matching
// round.
std::vector<K4RScheduleVO> K4RUtil::getTotalSchedule() {
    std::vector<K4RScheduleVO> lines = getMyLeagueSchedule();
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return lines;
    for (const std::optional<K4RCupStatus>* cup : {&record->leagueCupStatus, &record->nationalCupStatus}) {
        if (!*cup || !(*cup)->info()) continue;
        const K4RCupVO& info = *(*cup)->info();
        for (const K4RScheduleVO& line : geCupSchedule(&**cup)) {
            const int leagueRound = K4RCupConfProxy::instance().getLeagueRoundByCupRound(line.round, info);
            // Cup lines already inserted are passed over, so lines for the same league round stay
            // in the order they came: club cup, national cup, then the league match. If no league
            // line has that round, the cup line goes to the end.
            auto at = std::find_if(lines.begin(), lines.end(), [leagueRound](const K4RScheduleVO& l) {
                return l.isLeague() && l.round == leagueRound;
            });
            // An insert can invalidate iterators, so the position is searched anew for each line.
            lines.insert(at, line);
        }
    }
    return lines;
}

// Names a round by its distance from the group stage. The cup's size and whether its ties have two
// legs decide which row of names applies, and an unknown cup falls back to the group text.
std::string K4RUtil::getCupRoundName(const K4RCupStatus& vo, int round, bool ignoreRound) {
    const K4RCupVO* info = vo.info();
    if (!info) return CareerTexts::getText("groupStage");
    const int g = info->totalRoundsInGroupStage();
    const int r = round;
    // The last round can be the final or the match of the losing semi-finalists, so the name
    // depends on how the player's semi-final went.
    auto lastRound = [&](int last) -> const char* {
        if (r > last) return "cup_final";
        const int semi = info->totalRounds() - 1;
        // Records are read by position from 0: in a cup of seven rounds the semi-final is round 6,
        // at index 5. One not yet played counts as not won.
        const bool semiWon =
            semi >= 1 && static_cast<int>(vo.roundRecords.size()) >= semi &&
            vo.roundRecords[static_cast<std::size_t>(semi - 1)].result == K4RMatchResult::WIN;
        return semiWon ? "cup_final" : "cup_half_final";
    };
    const char* key = "groupStage";
    if (r <= g) {
        key = "groupStage";
    } else if (info->maxTeams == 16) {
        if (r <= g + 1) {
            key = "round8_4";
        } else if (r <= g + 2) {
            key = "round4_2";
        } else {
            // Without a third-place match the last round can only be the final, so the semi-final
            // result is not needed.
            key = info->have3rdMatch ? lastRound(g + 3) : "cup_final";
        }
    } else if (!info->homeAwayRound) {
        if (r <= g + 1) {
            key = "round16_8";
        } else if (r <= g + 2) {
            key = "round8_4";
        } else if (r <= g + 3) {
            key = "round4_2";
        } else {
            key = lastRound(g + 4);
        }
    } else if (ignoreRound) {
        // Both legs share one name: after six group rounds, 7 and 8 give round16_8, 9 and 10 give
        // round8_4, and 13 gives the final.
        key = r <= g + 2 ? "round16_8" : r <= g + 4 ? "round8_4" : r <= g + 6 ? "round4_2" : "cup_final";
    } else {
        static constexpr const char* kLegs[] = {"round16_8_1", "round16_8_2", "round8_4_1",
                                                "round8_4_2",  "round4_2_1",  "round4_2_2"};
        // r is above g here, so the index cannot be negative. After six group rounds, round 9
        // gives index 2, round8_4_1, and round 13 lies past the six legs.
        key = r - g <= 6 ? kLegs[r - g - 1] : "cup_final";
    }
    return CareerTexts::getText(key);
}

// Takes what getCupOrder returns, where 1 to 4 can be placings and larger values are round sizes.
// Any value not listed, including the 0 from before the first match, ends as the32.
std::string K4RUtil::getCupOrderNameKey(int order) {
    switch (order) {
        case 1:
            return "champion";
        case 2:
            return "runnerup";
        case 3:
            return "third";
        case 4:
            return "the4";
        case 8:
            return "the8";
        case 16:
            return "the16";
        default:
            return "the32";
    }
}

std::string K4RUtil::getCupOrderName(int order) {
    return CareerTexts::getText(getCupOrderNameKey(order));
}

bool K4RUtil::isCupYear(int yearsSinceStart, int intervalYear) {
    // Handled first, because a remainder by 0 is undefined.
    if (intervalYear == 0) return yearsSinceStart == 0;
    // With an interval of 4, distances of 8 and -4 both leave 0 and count.
    return yearsSinceStart % intervalYear == 0;
}

// Walks forward from next year, so the nearest year wins, and within one year the first fitting
// cup in the list. The current year is not considered.
void K4RUtil::newNationCupYear(int& cupID, int& year) {
    // Cleared first, so that leaving without a find reports none.
    cupID = 0;
    year = 0;
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    const int zone = myNationZone();
    for (int i = 1; i <= 9; ++i) {
        const int y = record->nowYear() + i;
        for (const K4RCupVO* cup : K4RCupConfProxy::instance().cupList()) {
            // A cup of zone 0 is open to every nation. A player whose own zone is unknown also has
            // 0, so only those cups remain for him.
            if (!cup->isNationalMatch || (cup->zone != 0 && cup->zone != zone)) continue;
            if (isCupYear(y - cup->startYear, cup->intervalYear)) {
                cupID = cup->cupID;
                year = y;
                return;
            }
        }
    }
}
