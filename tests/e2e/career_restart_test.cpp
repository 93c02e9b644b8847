// A career made in one process and read back by the next, as across a restart of the game: the second
// process knows nothing but what the first left in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "NewProcess.h"
#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RHistoryCookie.h"
#include "career/QuitLeagueCommand.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

constexpr int kSlot = 2;

// What a failed check says; "" when every check held.
class Checks {
public:
    template <class A, class B>
    void equal(const A& actual, const B& expected, const std::string& what) {
        if (!(actual == expected)) failures_ += what + " differs\n";
    }
    void that(bool condition, const std::string& what) {
        if (!condition) failures_ += what + "\n";
    }
    const std::string& failures() const { return failures_; }

private:
    std::string failures_;
};

// A club of a bottom league, its nation and league: what the new-career screens offer.
struct Choice {
    int nation = 0;
    int club = 0;
    std::string leagueIndex;
};

Choice firstClubChoice() {
    for (const LeagueVO* league : K4RLeagueConfProxy::instance().getLeagueVOList()) {
        if (league->downTeamNum != 0) continue;
        const auto* teams = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(league->index);
        if (teams && !teams->empty()) return {league->nationID, teams->back()->teamID, league->index};
    }
    return {};
}

// The new career as the season model makes it, from the choices of the new-career screens.
K4RGlobalStatusVO newCareer(const Choice& choice, const std::string& name, int slot) {
    K4RGlobalStatusVO r;
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(choice.club);
    r.saveSlotID = slot;
    r.playerName = name;
    r.leagueIndex = choice.leagueIndex;
    r.myClub = choice.club;
    r.playerNation = choice.nation;
    r.myNationalTeam = choice.nation;
    r.myKit = club ? club->kit : 1;
    r.energy = 12;
    r.ver = K4RGlobalStatusVO::CURRENT_VER;
    r.contract = K4RContractVO{6, 3, 15, 20, 0, 3, 0, 116, 174};
    if (const auto* teams = K4RTeamsConfigProxy::instance().getInitTeamsInLeague(choice.leagueIndex)) {
        for (const K4RTeamVO* team : *teams)
            r.leagueTeamsStatus.push_back({team->teamID});
    }
    return r;
}

// The career after its first round: a win, coins paid, the season's news seen.
K4RGlobalStatusVO afterFirstRound(K4RGlobalStatusVO r) {
    r.round = 2;
    r.goals = 2;
    r.assists = 1;
    r.chances = 4;
    r.coin += 85;
    r.playedTotalLeagueMatchs = 1;
    r.roundRecords.push_back({2, 1, 3, r.myClub, r.leagueTeamsStatus.front().teamID, 1});
    r.leagueTeamsStatus.back().win = 1;
    r.shownNewsList = {"news_first_win"};
    return r;
}

std::vector<K4RHistroyVO> oldSeasons() {
    K4RHistroyVO season;
    season.season = 0;
    season.goals = 14;
    season.playerName = "Ann";
    season.cupRecords = {K4RCupHistoryVO{5, 2, 3, 1, 28, 3}};
    return {season};
}

void registerScenes(engine::World& world) {
    for (const char* scene : {"InitScene", "SlotsScene", "LeagueScene", "KickScene"})
        world.registerScene(scene, [](engine::World&) {});
}

// First run: new career in slot 2 from the slot screen, one round played, then the game is closed.
std::string firstRun(const std::string& dataDir) {
    platform::DataFolder::setRoot(dataDir);
    Checks check;
    engine::World world;
    registerScenes(world);
    world.loadScene("SlotsScene");
    world.step();

    // The slot screen's new career, then the nation and first-club screens.
    Cookie::setIsTutoDone(false);
    K4RGlobalCookie::setLastUsedDataName("");
    Cookie::setNation(0);
    CreateLeagueSession::reset();
    CreateLeagueSession::isNewLeague = true;
    Cookie::setCurrentSlotIndex(kSlot);
    const Choice choice = firstClubChoice();
    check.that(choice.club != 0, "a first club to choose");
    CreateLeagueSession::nation = choice.nation;
    CreateLeagueSession::club = choice.club;
    CreateLeagueSession::playerName = "Ann";
    Cookie::setIsTutoDone(true);
    world.loadScene("LeagueScene");
    world.step();

    // The hub finds no current career and creates it in the chosen slot.
    const int slot = Cookie::currentSlotIndex();
    const K4RGlobalStatusVO made = newCareer(choice, CreateLeagueSession::playerName, slot);
    K4RGlobalCookie::setCurrentLeagueData(made);
    check.that(K4RGlobalCookie::createLeagueData(made, K4RGlobalCookie::getNameBySlotIndex(slot)),
               "the career is created");
    K4RHistoryCookie::removeHistory(slot);
    check.that(K4RHistoryCookie::setHistory(slot, oldSeasons()), "the history is written");

    int coinEvents = 0;
    K4RGlobalSession::instance()->onCoinChange.add([&coinEvents] { ++coinEvents; });
    world.loadScene("KickScene");
    world.runFrames(30);
    world.loadScene("LeagueScene");
    world.step();

    // The round is booked and saved, the coins paid through the session.
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    check.that(career != nullptr, "a current career");
    if (career) *career = afterFirstRound(*career);
    K4RGlobalSession::instance()->onCoinChange.invoke();
    check.that(K4RGlobalCookie::saveCurrentLeague(), "the round is saved");
    check.that(K4RGlobalSession::hasInstance() && K4RGlobalSession::instance()->name() == "K4RGlobalSession",
               "the session lives through the match");
    check.equal(coinEvents, 1, "coin events heard");

    // The player closes the game from the settings screen's slot button.
    QuitLeagueCommand().excute();
    world.step();
    platform::SettingsStore::resetShared();
    return check.failures();
}

// Second run: the start-up route finds the last career and the hub loads it.
std::string secondRun(const std::string& dataDir) {
    platform::DataFolder::setRoot(dataDir);
    Checks check;
    check.that(K4RGlobalCookie::currentLeagueData() == nullptr, "nothing in memory at start");
    engine::World world;
    registerScenes(world);
    world.loadScene("InitScene");
    world.step();

    const std::string last = K4RGlobalCookie::lastUsedDataName();
    check.equal(last, std::string("NEW_DATA3"), "the last used slot");
    check.equal(Cookie::currentSlotIndex(), kSlot, "the chosen slot");
    check.that(Cookie::isTutoDone(), "the tutorial flag");
    check.that(!K4RGlobalCookie::haveDataInSlot(0) && !K4RGlobalCookie::haveDataInSlot(1),
               "other slots empty");
    check.that(K4RGlobalCookie::haveDataInSlot(kSlot), "slot 2 holds the career");
    check.that(K4RGlobalCookie::getData(last).has_value(), "the router's check");
    world.loadScene("LeagueScene");
    world.step();

    check.that(K4RGlobalCookie::setCurrentLeauge(last), "the hub loads the career");
    const K4RGlobalStatusVO expected = afterFirstRound(newCareer(firstClubChoice(), "Ann", kSlot));
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    check.that(career != nullptr, "a current career");
    if (career) check.equal(*career, expected, "the career record");
    check.equal(K4RHistoryCookie::getHistory(kSlot), oldSeasons(), "the history");
    check.that(!K4RGlobalSession::hasInstance(), "no session carried over");
    check.equal(K4RGlobalSession::instance()->playedRounds, 0, "a fresh session");
    return check.failures();
}

TEST(CareerRestart, ACareerMadeInSlotTwoReadsBackEqualInTheNextRun) {
    platform::test::TempDir dir;
    EXPECT_EQ(inNewProcess([&] { return firstRun(dir.path()); }), "");
    EXPECT_TRUE(std::filesystem::exists(dir.file("leaguedata/NEW_DATA3")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("leaguedata/NEW_DATA1")));
    EXPECT_EQ(inNewProcess([&] { return secondRun(dir.path()); }), "");
}

}  // namespace
