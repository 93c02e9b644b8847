// A career booked to the end of its season with the season model's debug booking, then on through the
// hub's own screens: the league, club-cup, national-cup and contract results, each with its award in the
// slot file; an offer opened from the end-of-season panel, negotiated once under a seeded source and
// signed; the next season started, and the new club on the hub. Then the player's own looks: a shirt
// number and kit chosen in customisation and worn on the next-match page; and the daily gift on a fake
// server clock, paid once, also when the app ends on the open gift.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "NewProcess.h"
#include "career/GMTTimer.h"
#include "career/K4RContractGenerator.h"
#include "career/K4RItemUtil.h"
#include "career/K4ROfferVO.h"
#include "career/KitAndSkinHelper.h"
#include "career/SeasonBooking.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "looks/PlayerModel.h"
#include "looks/SetClothes.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "ui/career/ContractResultView.h"
#include "ui/career/ContractView.h"
#include "ui/career/CupResultView.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/career/CustomRenders.h"
#include "ui/career/LeagueResultView.h"
#include "ui/career/NegotiateRules.h"
#include "ui/career/NegotiateView.h"
#include "ui/career/OfferListView.h"
#include "ui/career/OfferRender.h"
#include "ui/career/TransferView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/MenuFigure.h"
#include "ui/framework/SimpleVList.h"
#include "ui/hub/DailyAwardResultView.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/NextMatchView.h"
#include "ui/hub/PlayerStatusView.h"
#include "ui/match/PlayerLevelView.h"

namespace {

// The cup ids must exist in the cup configuration: drawCup looks them up there to tell a national
// cup from a club one.
constexpr int CLUB_CUP = 6;
constexpr int NATIONAL_CUP = 2;
constexpr int OFFERING_CLUB = 31;
constexpr int OTHER_CLUB = 32;
// These prefixes end in a slash, so a button's name is simply added to make the full path the
// driver clicks.
constexpr const char* PANEL = "LeagueMainView/pages/NextMatchView/endView/TransferView/";
constexpr const char* STATUS = "LeagueMainView/pages/PlayerPage/PlayerStatusView/";
constexpr const char* MORE = "LeagueMainView/pages/MorePage/";
constexpr const char* CUSTOM = "CustomPlayerView/";
// Server time in whole seconds; DAY is in seconds too, so adding it moves the clock to the same
// time on the next day.
constexpr std::int64_t SERVER_NOW = 2'000'000'000;
constexpr int DAY = 86400;

// Adds to the hub fixture what a season's end needs: cups and offers placed straight into the
// career, the saved slot read back for comparison, and taps on list cells that have no fixed path.
class SeasonEnd : public HubSceneTest {
protected:
    // A first season has no cups: these are drawn into it as the season change would.
    void drawCup(int cupID) {
        // This one flag picks the team, the simulator and the status field together. The status is
        // assigned last, after the draw has succeeded, so a failed draw leaves the career's status
        // as it was.
        const bool national = K4RCupConfProxy::instance().getCupVO(cupID)->isNationalMatch;
        K4RCupStatus cup;
        cup.cupID = cupID;
        cup.myTeam = national ? career().myNationalTeam : career().myClub;
        ASSERT_TRUE(national ? sim().nationalCupSim.initAgainstTeams(cup)
                             : sim().leagueCupSim.initAgainstTeams(cup));
        (national ? career().nationalCupStatus : career().leagueCupStatus) = cup;
    }
    static K4ROfferVO offer(int club, int round) {
        K4ROfferVO o;
        o.teamID = club;
        o.round = round;
        o.totalRounds = 3;
        return o;
    }
    // Reads the slot again at each call and returns a value of its own, so two results taken
    // around a click can be compared, and a change made only in the live career does not pass for
    // a saved one.
    std::optional<K4RGlobalStatusVO> onDisk() const { return K4RGlobalCookie::getData("NEW_DATA1"); }
    // The pointer goes into the given career's offer list, so that career must outlive it: callers
    // keep it in a variable, never pass a temporary. Null when the club has no offer.
    static const K4ROfferVO* offerOn(const K4RGlobalStatusVO& c, int club) {
        for (const K4ROfferVO& o : c.offerList)
            if (o.teamID == club) return &o;
        return nullptr;
    }
    void tap(const engine::Component& c) {
        // A cell just built or moved may not have its final rectangle yet; laying out first makes
        // the centre the one the click will hit.
        engine::Canvas::forceUpdateCanvases();
        driver->click(engine::RectTransform::of(c.gameObject())->worldRect().center());
    }
    static std::string clubName(int club) {
        return K4RTeamsConfigProxy::instance().getTeamVOByID(club)->name;
    }
    // A seed under which the club improves its offer.
    static std::uint64_t improvingSeed(int club) {
        const K4RContractVO base = K4RContractGenerator().generate(club, false);
        // Tries 1, 2, 3 and so on, each with a fresh source, making the same draw as the
        // negotiation will. The seed found is good only if the negotiation's draw is the first one
        // after seeding.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::RandomSource r(seed);
            if (!negotiation::draw(base, false, r).rejected) return seed;
        }
    }
};

// One walk through the whole chain, since each screen appears only when the one before is closed.
// Values are checked in the slot after each step, so an award shown but not saved fails at its own
// screen.
TEST_F(SeasonEnd, ResultsThenAnOfferNegotiatedAndSignedStartTheNextSeason) {
    K4RGlobalStatusVO& c = newCareer();
    drawCup(CLUB_CUP);
    drawCup(NATIONAL_CUP);
    // Books wins until no match is left; the body is empty because the condition does the work.
    // The limit of 300 stops an endless season, and the assertion below tells a finished season
    // from a limit reached.
    for (int i = 0; i < 300 && SeasonBooking::simNextMatch(K4RMatchResult::WIN, false); ++i) {
    }
    ASSERT_TRUE(sim().isLeagueAndCupEnd());
    // Marked as already done before the hub opens, because the steps below expect the league
    // result as the first screen.
    c.shownTransferWindowHint = c.givenFreeGems = true;
    c.offerList = {offer(OFFERING_CLUB, c.playedTotalLeagueMatchs),
                   offer(OTHER_CLUB, c.playedTotalLeagueMatchs)};
    // Copied now, as c refers to the live career, whose season number moves on later in this test.
    const int season = c.season;
    enterHub();

    ASSERT_NE(find<LeagueResultView>(), nullptr);
    driver->click("LeagueResultView/Panel/continueBtn");
    world->runFrames(2);
    EXPECT_TRUE(onDisk()->shownLeagueResult);

    // The order matters: the club cup's result comes first, and closing its level screen brings up
    // the national cup's.
    for (int cupID : {CLUB_CUP, NATIONAL_CUP}) {
        SCOPED_TRACE(cupID);
        CupResultView* cup = find<CupResultView>();
        ASSERT_NE(cup, nullptr);
        EXPECT_EQ(cup->cupID, cupID);
        EXPECT_EQ(cup->order(), 1) << "every cup match won";
        const auto before = onDisk();
        // Awards are read before the click, which closes the view they belong to.
        const int coins = cup->awardCoins;
        const int points = cup->awardStarPoints;
        driver->click("CupResultView/Panel/continueBtn");
        const auto paid = onDisk();
        EXPECT_TRUE(cupID == CLUB_CUP ? paid->shownLeagueCupResult : paid->shownNationCupResult);
        EXPECT_EQ(paid->coin, before->coin + coins);
        // Star points stop at 6000: with 5950 before and an award of 100, the slot must hold 6000,
        // not 6050. Coins have no such limit here.
        EXPECT_EQ(paid->starPoints, std::min(6000, before->starPoints + points));
        // The level screen follows the award after a delay; the extra tenth of a second steps past
        // the boundary.
        seconds(CupResultView::LEVEL_DELAY + 0.1f);
        PlayerLevelView* level = find<PlayerLevelView>();
        ASSERT_NE(level, nullptr);
        level->close();
        seconds(1.5f);
        EXPECT_EQ(onDisk()->coin, paid->coin) << "the level screen pays nothing more";
    }

    ContractResultView* contract = find<ContractResultView>();
    ASSERT_NE(contract, nullptr);
    const auto beforeContract = onDisk();
    const int contractCoins = contract->awardCoins;
    driver->click("ContractResultView/Panel/continueBtn");
    world->runFrames(2);
    EXPECT_TRUE(onDisk()->shownContractResult);
    EXPECT_EQ(onDisk()->coin, beforeContract->coin + contractCoins);

    seconds(1.5f);  // the hub fades back in
    ASSERT_NE(find<TransferView>(), nullptr) << "the hub's end-of-season panel";

    driver->click(std::string(PANEL) + "chooseBtn");
    world->runFrames(3);
    ASSERT_NE(find<OfferListView>(), nullptr);
    OfferRender* cell = nullptr;
    // Cells are found by the club they carry, not by position, so the list may sort its offers
    // freely. Inactive cells are passed over, since a tap could not reach them.
    for (OfferRender* r : world->findObjectsOfType<OfferRender>())
        if (r->gameObject()->activeInHierarchy() && r->dataAs<K4ROfferVO>()->teamID == OFFERING_CLUB)
            cell = r;
    ASSERT_NE(cell, nullptr);
    tap(*cell);
    world->runFrames(2);
    ContractView* view = find<ContractView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->teamID, OFFERING_CLUB);

    const std::uint64_t seed = improvingSeed(OFFERING_CLUB);
    driver->click("ContractView/Panel/btns/negBtn");
    world->runFrames(1);
    ASSERT_NE(Alert::instance(), nullptr);
    // Seeded after the box is up and right before the confirmation that starts the negotiation, so
    // nothing drawn while the screens opened can use up the numbers improvingSeed tried.
    engine::Random::InitState(seed);
    Alert::instance()->onOk();
    seconds(NegotiateView::SUSPENSE + 0.1f);
    const auto negotiated = onDisk();
    const K4ROfferVO* improved = offerOn(*negotiated, OFFERING_CLUB);
    ASSERT_NE(improved, nullptr);
    EXPECT_TRUE(improved->negotiated);
    ASSERT_FALSE(improved->rejected);
    // The improvement may fall on either part, so the sum is tested: a salary extra of 0 with some
    // award coins still passes.
    EXPECT_GT(improved->extraSalary + improved->extraAwardCoins, 0);
    const K4ROfferVO extras = *improved;
    driver->click("NegotiateView/Panel/goodView/closeBtn");
    world->runFrames(1);

    driver->click("ContractView/Panel/btns/signBtn");
    world->runFrames(1);
    ASSERT_NE(Alert::instance(), nullptr) << "asked before signing";
    Alert::instance()->onOk();
    EXPECT_EQ(onDisk()->acceptedTeamOffer, OFFERING_CLUB);
    world->runFrames(30);  // the box goes
    driver->click("ContractView/Panel/closeBtn");
    world->runFrames(1);
    EXPECT_EQ(find<ContractView>(), nullptr);
    driver->click("OfferListView/Panel/closeBtn");
    world->runFrames(2);
    EXPECT_EQ(find<OfferListView>(), nullptr);

    // The club's contract without extras, to set the signed one against: a base salary of 1000
    // with an extra of 150 must give 1150 in the new season.
    const K4RContractVO base = K4RContractGenerator().generate(OFFERING_CLUB, false);
    driver->click(std::string(PANEL) + "nextSeasonBtn");
    world->runFrames(30);  // the box pops in
    driver->click("Alert/Panel/btns/okBtn");
    seconds(TransferView::LOAD_AFTER + 0.5f);
    world->runFrames(3);
    EXPECT_EQ(career().season, season + 1);
    EXPECT_EQ(career().myClub, OFFERING_CLUB);
    EXPECT_EQ(career().contract->salary, base.salary + extras.extraSalary)
        << "the negotiated extras are paid";
    NextMatchView* next = find<NextMatchView>();
    ASSERT_NE(next, nullptr);
    const std::string name = clubName(OFFERING_CLUB);
    // The new club may be drawn at home or away, so its name may stand on either side.
    EXPECT_TRUE(next->team1NameTxt->text() == name || next->team2NameTxt->text() == name)
        << next->team1NameTxt->text() << " v " << next->team2NameTxt->text();
}

// The start-up queue's messages of a fresh hub are not what these look at.
void dismissAlerts(engine::World& world) {
    // Closing one message can bring up the next, hence the two frames between them. Five rounds at
    // most, so a queue that keeps refilling cannot hang the test.
    for (int i = 0; i < 5 && world.findObjectOfType<Alert>(); ++i) {
        world.destroy(world.findObjectOfType<Alert>()->gameObject());
        world.runFrames(2);
    }
}

// Follows the choice through three places: the saved career, the kit set for the coming match, and
// the figure drawn on the next-match page.
TEST_F(SeasonEnd, ANumberAndKitChosenInCustomisationAreWornOnTheNextMatchPage) {
    newCareer();
    enterHub();
    dismissAlerts(*world);
    driver->click("LeagueMainView/tabBar/tab1");
    seconds(1);
    ASSERT_NE(find<PlayerStatusView>(), nullptr);
    driver->click(std::string(STATUS) + "figure/customBtn");
    world->runFrames(2);
    ASSERT_NE(find<CustomPlayerView>(), nullptr);

    // A cell of a list by the value it offers, tapped.
    auto choose = [&](const char* tab, const std::string& list, int value) {
        // The tab must be opened first and given a few frames, as the list's cells are looked up
        // right after. A failure in here ends only this helper, and the checks on the saved values
        // then fail too.
        driver->click(std::string(CUSTOM) + "tabs/" + tab);
        world->runFrames(3);
        engine::GameObject* o = world->find(CUSTOM + list);
        ASSERT_NE(o, nullptr) << list;
        auto* cells = o->getComponent<SimpleVList>();
        for (int i = 0; i < cells->getRenderNum(); ++i)
            if (auto* cell = cells->getRender(i)->getComponent<CustomRender>(); cell->value() == value) {
                tap(*cell);
                world->runFrames(2);
                return;
            }
        FAIL() << "no cell offers " << value << " in " << list;
    };
    constexpr int NUMBER = 7;
    constexpr int KIT = 12;
    // Were the new career to start with this number or kit already, the checks below would pass
    // without any tap having worked.
    ASSERT_NE(career().myNumber, NUMBER);
    ASSERT_NE(career().myKit, KIT);
    choose("tab0", "pages/common/number/viewport/content", NUMBER);
    choose("tab2", "pages/kits/kit/viewport/content", KIT);
    EXPECT_EQ(onDisk()->myNumber, NUMBER);
    EXPECT_EQ(onDisk()->myKit, KIT);
    driver->click(std::string(CUSTOM) + "closeBtn");
    world->runFrames(2);
    EXPECT_EQ(find<CustomPlayerView>(), nullptr);

    driver->click("LeagueMainView/tabBar/tab2");
    seconds(1);
    NextMatchView* next = find<NextMatchView>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(KitAndSkinHelper::tempMyKit, KIT) << "the match is played in the new kit";
    const std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
    ASSERT_TRUE(f);
    // The left figure belongs to team1 and the right to team2, so the fixture tells which of the
    // two is the player's club.
    MenuFigure* figure = (f->team1 == career().myClub ? next->model1 : next->model2).get();
    ASSERT_TRUE(figure && figure->model()) << "the player's own figure on the page";
    EXPECT_EQ(figure->model()->kit, KIT);
    EXPECT_EQ(figure->model()->number, NUMBER);
    EXPECT_EQ(figure->model()->getComponent<SetClothes>()->currentKit, KIT) << "dressed, not only told";
}

// What a run of the game reports of its gift: coins, gems, item and pieces.
std::string giftReport(const DailyAwardResultView& v) {
    // Four numbers parted by spaces, such as "120 0 3 2", because text is all that comes back from
    // the other process; the test reads them in the same order.
    std::ostringstream s;
    s << v.coins << ' ' << v.gems << ' ' << v.itemID << ' ' << v.itemNum;
    return s.str();
}

// Three starts of the hub share one slot: a gift claimed by hand, a gift left open as its process
// ends, and a start after that which must find nothing to pay.
TEST_F(SeasonEnd, TheDailyGiftIsPaidOnceAlsoWhenTheAppEndsOnTheOpenGift) {
    K4RGlobalStatusVO& c = newCareer();
    c.playedTotalLeagueMatchs = 12;
    c.givenFreeGems = c.freeRefillEnergy = c.shownTransferWindowHint = true;
    // Points the time lookups at the local machine, so the server time is the one set below and
    // not the real one.
    for (const char* key : GMTTimer::URL_SETTINGS)
        platform::SettingsStore::shared().setString(key, "http://127.0.0.1:9/");
    auto* clock = world->createObject("GMTTimer")->addComponent<GMTTimer>();
    world->runFrames(1);
    auto setServerTime = [clock](std::int64_t t) {
        // Both values are set together: the server time given holds for this very moment of the
        // monotonic clock, and time passed since an earlier setting must not count towards it.
        clock->startServerTime = t;
        clock->startClientTime = platform::Clock::monotonicSeconds();
    };
    setServerTime(SERVER_NOW);
    const auto opened = [&] {
        // Waits for the gift to be open, not merely present, since it shakes first. The limit is
        // that delay and shake plus one second, turned into frames.
        return runUntil(
            [] { return DailyAwardResultView::openDaily() && DailyAwardResultView::openDaily()->opened(); },
            static_cast<int>((DailyAwardResultView::SHAKE_DELAY + DailyAwardResultView::SHAKE_SECONDS + 1) *
                             kFps));
    };

    // The first gift, from the more page's button, claimed and closed.
    enterHub();
    dismissAlerts(*world);
    driver->click("LeagueMainView/tabBar/tab4");
    seconds(1);
    const auto before = onDisk();
    driver->click(std::string(MORE) + "dailyAwardBtn");
    ASSERT_TRUE(opened());
    const DailyAwardResultView* first = DailyAwardResultView::openDaily();
    // Copied because the claim closes the view, after which the pointer must not be used.
    const int firstCoins = first->coins;
    driver->click("DailyAwardResultView/btn");
    seconds(1);
    EXPECT_EQ(DailyAwardResultView::openDaily(), nullptr);
    EXPECT_EQ(onDisk()->coin, before->coin + firstCoins);
    EXPECT_EQ(onDisk()->loginDays, 1);
    // At this size the comparison allows about a millionth of a second, so the stamp must be the
    // whole server second.
    EXPECT_DOUBLE_EQ(onDisk()->dailyAwardTime, static_cast<double>(SERVER_NOW));
    driver->click(std::string(MORE) + "dailyAwardBtn");
    seconds(1);
    EXPECT_EQ(DailyAwardResultView::openDaily(), nullptr) << "one gift a day";

    // A day later the hub's start-up opens the next gift; the app ends while it is open.
    setServerTime(SERVER_NOW + DAY);
    // Taken after the first gift, so the differences measured later are the second gift's alone.
    const auto stamped = onDisk();
    platform::SettingsStore::resetShared();  // each process opens the store for itself
    // What the new process changes in memory is lost with it; only its files and the returned text
    // reach this one. It reloads the career from the slot as a fresh start does, and returns with
    // the gift open and its button never pressed.
    const std::string report = inNewProcess([&] {
        platform::SettingsStore::resetShared();
        K4RGlobalCookie::reset();
        if (!K4RGlobalCookie::setCurrentLeauge("NEW_DATA1")) return std::string("no career");
        LeagueMainView::startNum = 1;  // a later start of the hub
        world->loadScene(SceneNames::LEAGUE_SCENE);
        if (!opened()) return std::string("no gift opened");
        return giftReport(*DailyAwardResultView::openDaily());
    });
    std::istringstream in(report);
    int coins = 0, gems = 0, itemID = 0, itemNum = 0;
    // A message such as "no career" does not parse as numbers, so the assertion fails and prints
    // it.
    ASSERT_TRUE(in >> coins >> gems >> itemID >> itemNum) << report;

    // This process still holds the settings and career from before the other one ran; both are
    // dropped so that the slot is read as that process left it.
    platform::SettingsStore::resetShared();
    K4RGlobalCookie::reset();
    const auto kept = onDisk();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->coin, stamped->coin + coins) << "paid when it opened";
    EXPECT_EQ(kept->gem, stamped->gem + gems);
    EXPECT_EQ(kept->loginDays, 2);
    EXPECT_DOUBLE_EQ(kept->dailyAwardTime, static_cast<double>(SERVER_NOW + DAY));
    auto pieces = [](const K4RGlobalStatusVO& v, int id) {
        for (const K4RItemVO& i : v.items)
            if (i.id == id) return i.num;
        // An item not owned counts as 0 pieces, so a first gift of 2 is checked as 0 + 2.
        return 0;
    };
    // Item id 0 stands for a gift without an item, which leaves no pieces to compare.
    if (itemID != 0) {
        EXPECT_EQ(pieces(*kept, itemID), pieces(*stamped, itemID) + itemNum);
    }

    // The next start neither pays it again nor draws another.
    ASSERT_TRUE(K4RGlobalCookie::setCurrentLeauge("NEW_DATA1"));
    LeagueMainView::startNum = 1;
    world->loadScene(SceneNames::LEAGUE_SCENE);
    // Waits as long as a gift would need to open, so finding none means none was drawn, not that
    // it was still on its way.
    seconds(DailyAwardResultView::SHAKE_DELAY + DailyAwardResultView::SHAKE_SECONDS + 1);
    EXPECT_EQ(DailyAwardResultView::openDaily(), nullptr);
    EXPECT_EQ(onDisk()->coin, kept->coin);
    EXPECT_EQ(onDisk()->loginDays, 2);
}

}  // namespace
