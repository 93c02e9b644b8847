// Transfer offers: how an offer stands and the list's order as rules; over a real career the offer list and
// its cells (status, colour, blinking, the seen mark and when it is saved), the new-offer badge, the
// season-end panel's gate to the next season and the team browser's cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/K4RGlobalSession.h"
#include "career/K4RMatchResult.h"
#include "career/K4ROfferVO.h"
#include "career/OfferUtil.h"
#include "career/SeasonBooking.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/career/ContractView.h"
#include "ui/career/FixtureView.h"
#include "ui/career/LeagueRenderForTransfer.h"
#include "ui/career/OfferListView.h"
#include "ui/career/OfferRender.h"
#include "ui/career/OfferRules.h"
#include "ui/career/ShowWhenNewOffer.h"
#include "ui/career/TableView.h"
#include "ui/career/TeamRenderForTransfer.h"
#include "ui/career/TransferView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/FlashText.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/framework/UnlockBlack.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/NextMatchView.h"

namespace {

// An offer made after "round" matches and good for "totalRounds" more. Made at 10 for 3, it is
// open at 10, 11 and 12 matches played and run out at 13. It starts neither refused nor opened.
K4ROfferVO offerOf(int team, int round, int totalRounds) {
    K4ROfferVO o;
    o.teamID = team;
    o.round = round;
    o.totalRounds = totalRounds;
    return o;
}

// Matches left are round plus totalRounds less the matches played, so 12 played leaves 10 + 3 - 12
// = 1 and 20 played leaves -7. Signing outranks running out, which is why the last case is still
// SIGNED. Being new is a separate question: it needs an unopened offer with matches left, and a
// refusal does not end it.
TEST(OfferRules, AnOfferStandsByItsMatchesItsRefusalAndTheSignedClub) {
    struct Case {
        const char* what;
        int played;
        bool rejected, checked;
        // The club signed with: 0 is none, 42 is the club of the offer under test, and 77 is a
        // different one that leaves this offer's status alone.
        int accepted;
        OfferStatus status;
        int left;
        bool isNew;
    };
    // Made after 10 matches, for 3.
    const std::vector<Case> cases = {
        {"just made", 10, false, false, 0, OfferStatus::OPEN, 3, true},
        {"its last match", 12, false, false, 0, OfferStatus::OPEN, 1, true},
        {"run out", 13, false, false, 0, OfferStatus::EXPIRED, 0, false},
        {"refused, never opened", 11, true, false, 0, OfferStatus::CLOSED, 2, true},
        {"opened", 10, false, true, 0, OfferStatus::OPEN, 3, false},
        {"another club signed", 10, false, false, 77, OfferStatus::OPEN, 3, true},
        {"signed, matches long run out", 20, false, true, 42, OfferStatus::SIGNED, -7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        K4ROfferVO o = offerOf(42, 10, 3);
        o.rejected = c.rejected;
        o.isChecked = c.checked;
        EXPECT_EQ(offerStatus(o, c.played, c.accepted), c.status);
        EXPECT_EQ(offerMatchesLeft(o, c.played), c.left);
        EXPECT_EQ(offerIsNew(o, c.played), c.isNew);
        // With a single offer in the list, the question about the whole list must agree with the
        // one about the offer.
        EXPECT_EQ(anyNewOffer({o}, c.played), c.isNew);
    }
}

// With 10 matches played, club 1 has 0 + 2 - 10 = -8 left and club 2 is refused, so both go last.
// Clubs 3, 4 and 5 are open, and 5 is the signed one. Within a group the list's order holds: club
// 4 has one match left but does not pass club 3 with its four.
TEST(OfferRules, TheSignedOfferComesFirstThenTheOpenOnesEachInListOrder) {
    K4ROfferVO expired = offerOf(1, 0, 2);
    K4ROfferVO refused = offerOf(2, 9, 5);
    refused.rejected = true;
    const std::vector<K4ROfferVO> list = {expired, refused, offerOf(3, 9, 5), offerOf(4, 8, 3),
                                          offerOf(5, 9, 5)};
    std::vector<int> order;
    for (const K4ROfferVO& o : sortedOffers(list, 10, 5))
        order.push_back(o.teamID);
    EXPECT_EQ(order, (std::vector<int>{5, 3, 4, 1, 2}));
    order.clear();
    // With nobody signed, club 5 falls back among the open offers, behind 3 and 4, where the list
    // has it.
    for (const K4ROfferVO& o : sortedOffers(list, 10, 0))
        order.push_back(o.teamID);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 1, 2}));
}

// Shared by the offer, season-end and browser tests: it finds clubs to make offers from, reads the
// cells a list shows, taps them by position and plays a season to its end.
class OfferScreens : public HubSceneTest {
protected:
    // Clubs of the table other than the player's, in table order.
    std::vector<int> otherClubs(std::size_t n) {
        // Gives fewer than n clubs when the table is too short, so a caller that indexes the
        // result must not ask for more than the league holds.
        std::vector<int> out;
        for (const K4RTeamVO* t : K4RTeamsConfigProxy::instance().leagueTeamList()) {
            if (out.size() == n) break;
            if (t->teamID != career().myClub) out.push_back(t->teamID);
        }
        return out;
    }
    // Reads the cells in child order, which the tests take as the order on screen. The pointers
    // hold only until the list is filled again, so call it anew after a change.
    template <class T>
    std::vector<T*> cells(SimpleVList* list) const {
        std::vector<T*> out;
        for (engine::Transform* child : list->transform()->children()) {
            auto* cell = child->gameObject()->getComponent<T>();
            // An inactive child is not on screen and does not count as a row.
            if (cell && child->gameObject()->activeSelf()) out.push_back(cell);
        }
        return out;
    }
    std::vector<OfferRender*> rows() const { return cells<OfferRender>(find<OfferListView>()->list.get()); }
    // For cells and buttons with no path of their own to click. The layout is brought up to date
    // first, because a cell made this frame may not have its final place yet. The click goes to a
    // point on the screen, so anything lying over the cell would take it instead.
    void tap(const engine::Component& c) {
        engine::Canvas::forceUpdateCanvases();
        driver->click(engine::RectTransform::of(c.gameObject())->worldRect().center());
    }
    static std::string text(const engine::Ref<engine::Text>& t) { return t->text(); }
    // The season over and its result screens seen, so the hub opens on its end-of-season panel.
    void endSeason() {
        // The condition does the work: each check plays one more match as a win until there is
        // none left. The limit of 200 turns a season that does not end into a failed assertion
        // below instead of a hang.
        for (int i = 0; i < 200 && SeasonBooking::simNextMatch(K4RMatchResult::WIN, false); ++i) {
        }
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(sim().isLeagueAndCupEnd());
        K4RGlobalStatusVO& c = career();
        // These marks say that the results, the hint and the gift have been shown already. One
        // left unset could put another screen in front of the panel.
        c.shownLeagueResult = c.shownLeagueCupResult = c.shownNationCupResult = c.shownContractResult = true;
        c.shownTransferWindowHint = c.givenFreeGems = true;
    }
};

TEST_F(OfferScreens, WithoutOffersOnlyTheHintShows) {
    newCareer();
    enterHub();
    OfferListView::create();
    world->runFrames(3);
    auto* view = find<OfferListView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->noOfferHint->activeSelf());
    EXPECT_TRUE(rows().empty());
    driver->click("OfferListView/Panel/closeBtn");
    EXPECT_EQ(find<OfferListView>(), nullptr);
}

// Five offers, one for each way to stand, are stored in an order that differs from the one
// expected on screen. Then one match is added and the same list must change its rows, status texts
// and blinking.
TEST_F(OfferScreens, RowsShowHowEachOfferStandsAndTheLastMatchBlinksUntilItRunsOut) {
    newCareer();
    const std::vector<int> clubs = otherClubs(5);
    K4RGlobalStatusVO& c = career();
    // At 10 played, the first offer has 0 + 2 - 10 = -8 matches left, those made at 9 for 5 have
    // 4, and the one made at 8 for 3 has 1. Only that last one may blink.
    c.playedTotalLeagueMatchs = 10;
    K4ROfferVO refused = offerOf(clubs[1], 9, 5);
    refused.rejected = true;
    K4ROfferVO signedOne = offerOf(clubs[4], 9, 5);
    signedOne.isChecked = true;
    c.offerList = {offerOf(clubs[0], 0, 2), refused, offerOf(clubs[2], 9, 5), offerOf(clubs[3], 8, 3),
                   signedOne};
    c.acceptedTeamOffer = clubs[4];
    enterHub();
    OfferListView::create();
    world->runFrames(3);
    EXPECT_FALSE(find<OfferListView>()->noOfferHint->activeSelf());

    struct Row {
        int team;
        std::string status;
        engine::Color colour;
        bool blinks, isNew;
    };
    // In the order shown: the signed offer, the open ones, then the rest, each group as in the
    // career's list. The refused offer keeps its new mark, as it was not opened and still has 4
    // matches left.
    const std::vector<Row> expected = {
        {clubs[4], LM::getText("signed"), OfferRender::SIGNED_COLOR, false, false},
        {clubs[2], LM::getText("offerExpire_", {4}), engine::Color::black, false, true},
        {clubs[3], LM::getText("offerExpire_", {1}), engine::Color::black, true, true},
        {clubs[0], LM::getText("expired"), OfferRender::CLOSED_COLOR, false, false},
        {clubs[1], LM::getText("closed"), OfferRender::CLOSED_COLOR, false, true},
    };
    std::vector<OfferRender*> shown = rows();
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        OfferRender& r = *shown[i];
        EXPECT_EQ(r.dataAs<K4ROfferVO>()->teamID, expected[i].team);
        EXPECT_EQ(text(r.nameTxt), K4RTeamsConfigProxy::instance().getTeamVOByID(expected[i].team)->name);
        EXPECT_EQ(text(r.timeTxt), expected[i].status);
        EXPECT_EQ(r.timeTxt->color, expected[i].colour);
        EXPECT_EQ(r.gameObject()->getComponent<FlashText>()->enabled(), expected[i].blinks);
        EXPECT_EQ(r.newObj->activeSelf(), expected[i].isNew);
    }

    // The next league match runs the last-match offer out: shown, still, and no longer new.
    world->runFrames(40);                   // mid-blink
    career().playedTotalLeagueMatchs = 11;  // the hub read the career again
    // Changing the count does not redraw the list; this event does.
    K4RGlobalSession::instance()->onOfferChange.invoke();
    world->runFrames(2);
    // Fetched again, since the cells may have been filled anew.
    shown = rows();
    ASSERT_EQ(shown.size(), expected.size());
    // The signed offer and the one open offer take rows 0 and 1. The three others follow in the
    // career's order, clubs 0, 1 and 3, so the offer that has just run out is at index 4.
    EXPECT_EQ(shown[4]->dataAs<K4ROfferVO>()->teamID, clubs[3]) << "no longer open: after the open ones";
    OfferRender& ranOut = *shown[4];
    EXPECT_EQ(text(ranOut.timeTxt), LM::getText("expired"));
    EXPECT_FALSE(ranOut.gameObject()->getComponent<FlashText>()->enabled());
    // The blink had been running, and stopping it while the text is off would leave the status
    // hidden.
    EXPECT_TRUE(ranOut.timeTxt->gameObject()->activeSelf());
    EXPECT_FALSE(ranOut.newObj->activeSelf());
}

// Three places hold the seen mark: the cell, the badges and the career. All change on the tap, but
// the file on disk changes only with the next save.
TEST_F(OfferScreens, OpeningAnOfferPutsTheBadgeOutAndItsSeenMarkWaitsForTheNextSave) {
    newCareer();
    const std::vector<int> clubs = otherClubs(2);
    K4RGlobalStatusVO& c = career();
    c.playedTotalLeagueMatchs = 10;
    K4ROfferVO seen = offerOf(clubs[0], 10, 3);
    // One offer is already seen, so the badges hang on the second offer alone.
    seen.isChecked = true;
    c.offerList = {seen, offerOf(clubs[1], 10, 3)};
    enterHub();
    // The second badge is on the player's page, so its tab is opened before the badges are looked
    // up.
    driver->click("LeagueMainView/tabBar/tab1");
    world->runFrames(40);
    // On the tab to the player's page and on that page's way to the offers.
    std::vector<engine::GameObject*> badges;
    for (const char* path :
         {"LeagueMainView/tabBar/tab1/newOffer/badge",
          "LeagueMainView/pages/PlayerPage/PlayerStatusView/buttons/transferBtn/newOffer/badge"}) {
        // The pointers are kept to ask the same two objects again after the tap.
        badges.push_back(world->find(path));
        ASSERT_NE(badges.back(), nullptr) << path << " lit: one offer not yet opened";
    }

    int checked = 0;
    K4RGlobalSession::instance()->onOfferChecked.add([&checked] { ++checked; });
    OfferListView::create();
    world->runFrames(3);
    std::vector<OfferRender*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // Both offers have the same terms, so the cell is picked by its club and not by a row number.
    OfferRender* unseen = shown[0]->dataAs<K4ROfferVO>()->teamID == clubs[1] ? shown[0] : shown[1];
    ASSERT_TRUE(unseen->newObj->activeSelf());
    tap(*unseen);
    EXPECT_EQ(checked, 1);
    // The index is that of the career's list, not of the rows. The mark must land in the career
    // itself, not just in a copy held by the cell.
    EXPECT_TRUE(career().offerList[1].isChecked);
    EXPECT_FALSE(unseen->newObj->activeSelf());
    for (engine::GameObject* badge : badges)
        EXPECT_FALSE(badge->activeSelf());
    // This reads the stored career, which may differ from the one in memory until it is saved.
    EXPECT_FALSE(K4RGlobalCookie::getData(K4RGlobalCookie::current_data_name())->offerList[1].isChecked)
        << "kept in memory until the career is next saved";
    ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
    EXPECT_TRUE(K4RGlobalCookie::getData(K4RGlobalCookie::current_data_name())->offerList[1].isChecked);
}

// Goes through the cell, the contract screen and the confirming box, then checks that the list
// underneath has put itself in the new order.
TEST_F(OfferScreens, AnOfferSignedFromItsCellComesFirstAsSigned) {
    newCareer();
    const std::vector<int> clubs = otherClubs(2);
    career().playedTotalLeagueMatchs = 10;
    career().offerList = {offerOf(clubs[0], 10, 3), offerOf(clubs[1], 10, 3)};
    enterHub();
    OfferListView::create();
    world->runFrames(3);
    OfferRender* second = rows()[1];
    ASSERT_EQ(second->dataAs<K4ROfferVO>()->teamID, clubs[1]);
    tap(*second);
    world->runFrames(1);
    auto* contract = find<ContractView>();
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->teamID, clubs[1]);
    // The waits before the clicks give the contract screen, and then the box, time to come in.
    world->runFrames(30);
    driver->click("ContractView/Panel/btns/signBtn");
    world->runFrames(30);
    driver->click("Alert/Panel/btns/okBtn");
    world->runFrames(2);
    EXPECT_EQ(career().acceptedTeamOffer, clubs[1]);
    // The signed club has moved from row 1 to row 0. The other offer still has its 3 matches, as
    // none was played in between.
    const std::vector<OfferRender*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->dataAs<K4ROfferVO>()->teamID, clubs[1]);
    EXPECT_EQ(text(shown[0]->timeTxt), LM::getText("signed"));
    EXPECT_EQ(text(shown[1]->timeTxt), LM::getText("offerExpire_", {3}));
}

// At 12 played the offer has 10 + 3 - 12 = 1 match left and lights the badge; at 13 it has none.
// It was not opened in between, so running out alone has to put the badge out.
TEST_F(OfferScreens, AnOfferThatRunsOutUnseenNoLongerLightsTheBadge) {
    newCareer();
    K4RGlobalStatusVO& c = career();
    c.playedTotalLeagueMatchs = 12;
    c.offerList = {offerOf(otherClubs(1)[0], 10, 3)};
    enterHub();
    auto* badgeOwner = world->find("LeagueMainView/tabBar/tab1/newOffer")->getComponent<ShowWhenNewOffer>();
    // The badge is a child of the object that watches the offers, so the watcher can stay active
    // and light it again while the badge itself is off.
    engine::GameObject* badge = badgeOwner->transform()->children().front()->gameObject();
    EXPECT_TRUE(badge->activeSelf());
    career().playedTotalLeagueMatchs = 13;
    // The count was changed without an event, so the watcher has not been told.
    badgeOwner->gameObject()->setActive(false);
    badgeOwner->gameObject()->setActive(true);  // enabled again: it looks again
    EXPECT_FALSE(badge->activeSelf());
}

class TransferPanel : public OfferScreens {
protected:
    // Null when the hub is not showing its season-end panel.
    TransferView* panel() const { return find<TransferView>(); }
};

// The gate is tested twice: the button is disabled, and the method behind it refuses as well.
TEST_F(TransferPanel, WithoutASignedClubTheNextSeasonStaysShut) {
    newCareer();
    endSeason();
    enterHub();
    TransferView* view = panel();
    ASSERT_NE(view, nullptr) << "the hub shows its end-of-season panel";
    EXPECT_FALSE(view->nextSeasonBtn->interactable());
    EXPECT_FALSE(view->teamPart->activeSelf());
    EXPECT_EQ(text(view->statusTxt), LM::getText("chooseNextSeasonTeam"));
    EXPECT_EQ(text(view->yearTxt), LM::getText("endOfSeason", {career().nowYear()}));
    const int season = career().season;
    // Called past the disabled button: no box may come up and the season must stay where it is.
    view->nextSeason();
    world->runFrames(2);
    EXPECT_EQ(Alert::instance(), nullptr);
    EXPECT_EQ(career().season, season);

    driver->click("LeagueMainView/pages/NextMatchView/endView/TransferView/chooseBtn");
    EXPECT_NE(find<OfferListView>(), nullptr);
}

// Confirming changes the career and saves it at once, while the hub is loaded again only after a
// delay under the loading cover.
TEST_F(TransferPanel, TheSignedClubStartsTheNextSeasonOnceConfirmed) {
    newCareer();
    endSeason();
    const int club = otherClubs(1)[0];
    // Made at the current count, so it is still open with 3 matches left.
    career().offerList = {offerOf(club, career().playedTotalLeagueMatchs, 3)};
    enterHub();
    TransferView* view = panel();
    ASSERT_NE(view, nullptr);
    career().acceptedTeamOffer = club;  // as the contract screen signs
    // The panel learns of the signing through this event; setting the club alone raises none.
    K4RGlobalSession::instance()->onOfferChange.invoke();
    ASSERT_TRUE(view->nextSeasonBtn->interactable());
    EXPECT_TRUE(view->teamPart->activeSelf());
    EXPECT_EQ(text(view->statusTxt), LM::getText("haveSignedWith"));
    const std::string name = K4RTeamsConfigProxy::instance().getTeamVOByID(club)->name;
    EXPECT_EQ(world->find("LeagueMainView/pages/NextMatchView/endView/TransferView/team/name")
                  ->getComponent<engine::Text>()
                  ->text(),
              name);

    const int season = career().season;
    driver->click("LeagueMainView/pages/NextMatchView/endView/TransferView/nextSeasonBtn");
    world->runFrames(1);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_EQ(world->find("Alert/Panel/top/Text")->getComponent<engine::Text>()->text(),
              LM::getText("confirmContract", {name}));
    world->runFrames(30);  // the box pops in
    driver->click("Alert/Panel/btns/okBtn");
    // No frame has run since the click, so the new season, the new club and the save all belong to
    // the click itself.
    EXPECT_EQ(career().season, season + 1);
    EXPECT_EQ(career().myClub, club);
    EXPECT_FALSE(K4RGlobalCookie::hasUnsavedChanges());
    EXPECT_EQ(K4RGlobalCookie::getData(K4RGlobalCookie::current_data_name())->season, season + 1);
    EXPECT_NE(StageLoading::instance(), nullptr);
    // Clears the loads made so far, so that only the one set off by the confirmation is counted.
    loads.clear();
    // The load is due 2 s after the click, or 120 frames at 60 a second: none after 110, exactly
    // one after 130.
    world->runFrames(60 * 2 - 10);
    EXPECT_TRUE(loads.empty());
    world->runFrames(20);
    EXPECT_EQ(loads, (std::vector<std::string>{SceneNames::LEAGUE_SCENE}));
}

// The cases sit on the edges: 399 points show nothing and 400 the first star, 2499 still the first
// and 2500 the second. Without a star the text is switched off, not emptied.
TEST_F(TransferPanel, TheStarLevelFollowsThePoints) {
    newCareer();
    endSeason();
    enterHub();
    TransferView* view = panel();
    ASSERT_NE(view, nullptr);
    struct Case {
        int points;
        const char* shown;  // null: hidden
    };
    for (const Case& c : {Case{0, nullptr}, Case{399, nullptr}, Case{400, "star1"}, Case{2499, "star1"},
                          Case{2500, "star2"}, Case{5500, "star3"}}) {
        SCOPED_TRACE(c.points);
        career().starPoints = c.points;
        // A change of points raises no event here, so the panel is told to look again by hand.
        view->refreshView();
        EXPECT_EQ(view->lvTxt->enabled(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(text(view->lvTxt), LM::getText(c.shown));
        }
    }
}

// The count must start over whenever the panel is shown, not only when it is made.
TEST_F(TransferPanel, TheStarPointsCountUpFromNothingEachTimeThePanelShows) {
    newCareer();
    endSeason();
    career().starPoints = 1200;
    enterHub();
    TransferView* view = panel();
    ASSERT_NE(view, nullptr);
    StarPointsBar* bar = view->gameObject()->getComponentInChildren<StarPointsBar>();
    ASSERT_NE(bar, nullptr);
    world->runFrames(90);
    EXPECT_EQ(bar->txt->text(), "1200/6000");
    engine::GameObject* page = view->transform()->parent()->gameObject();
    // The panel's parent is switched off and on, as a change of page would do. The text must be
    // back at 0 at once, before a frame runs, or the old total would flash up.
    page->setActive(false);
    page->setActive(true);
    EXPECT_EQ(bar->txt->text(), "0/6000");
    world->runFrames(90);
    EXPECT_EQ(bar->txt->text(), "1200/6000");
}

// The whole way from the season's end: the panel's offers, one negotiation (its draw seeded so that each
// outcome is walked), an offer signed on its contract, the next season started with that club and the hub
// back on its next match.
struct Negotiation {
    // Fed to the random generator just before the negotiation.
    std::uint64_t seed;
    // The outcome this seed is expected to draw.
    bool refused;
};

// Joins the panel's helpers with a test parameter, so the same walk runs once for each outcome.
class SeasonEndWalk : public TransferPanel, public ::testing::WithParamInterface<Negotiation> {};

TEST_P(SeasonEndWalk, FromTheSeasonsEndThroughANegotiatedOfferToTheNextSeason) {
    newCareer();
    // The matches are simulated without the hub, so the offers it would make are asked for after
    // each one. The season is over when this loop ends, and endSeason then has only its marks left
    // to set.
    for (int i = 0; i < 200 && SeasonBooking::simNextMatch(K4RMatchResult::WIN, false); ++i)
        OfferUtil::tryGenerate();  // as each hub start does
    endSeason();
    // Two open offers, so that signing is not the last contract's (which allows no negotiation).
    for (int other : otherClubs(40)) {
        if (OfferUtil::enableOfferList().size() >= 2) break;
        // A club that already has an offer is passed over, because the walk later finds offers by
        // their club and needs one at most for each.
        if (!OfferUtil::getOfferVO(other))
            career().offerList.push_back(offerOf(other, career().playedTotalLeagueMatchs, 3));
    }
    enterHub();
    ASSERT_GE(OfferUtil::enableOfferList().size(), 2u);
    const std::string base = "LeagueMainView/pages/NextMatchView/endView/TransferView/";
    EXPECT_NE(world->find(base + "chooseBtn/newOffer/badge"), nullptr) << "offers not yet looked at";

    driver->click(base + "chooseBtn");
    world->runFrames(2);
    // The clubs are noted now, as the rows change once an offer has been negotiated or signed.
    const int first = rows()[0]->dataAs<K4ROfferVO>()->teamID;
    const int second = rows()[1]->dataAs<K4ROfferVO>()->teamID;
    tap(*rows()[0]);
    world->runFrames(31);
    // Seeded here and not at the start, so that the draws made by the season and the hub cannot
    // shift this one.
    engine::Random::InitState(GetParam().seed);
    driver->click("ContractView/Panel/btns/negBtn");
    world->runFrames(31);
    driver->click("Alert/Panel/btns/okBtn");
    // A little over 3 s at 60 frames a second, after which the result view is up.
    world->runFrames(60 * 3 + 10);
    // The outcome is read from the screen first and compared with the disk. Only further down is
    // it held against the parameter.
    const bool refused = world->find("NegotiateView/Panel/badView") != nullptr;
    driver->click(refused ? "NegotiateView/Panel/badView/closeBtn" : "NegotiateView/Panel/goodView/closeBtn");
    world->runFrames(2);
    // Points into the saved copy below, which has to stay alive as long as this is used.
    const K4ROfferVO* onDisk = nullptr;
    const std::optional<K4RGlobalStatusVO> saved =
        K4RGlobalCookie::getData(K4RGlobalCookie::current_data_name());
    for (const K4ROfferVO& o : saved->offerList)
        if (o.teamID == first) onDisk = &o;
    ASSERT_NE(onDisk, nullptr);
    // Unlike the seen mark, a negotiation is on disk without a separate save, whichever way it
    // went.
    EXPECT_TRUE(onDisk->negotiated);
    EXPECT_EQ(onDisk->rejected, refused);
    if (!refused) {
        // Success may raise the salary, the award or both, so the sum is tested.
        EXPECT_GT(onDisk->extraSalary + onDisk->extraAwardCoins, 0);
    }

    // A refused offer is closed: the other one is signed.
    ASSERT_EQ(refused, GetParam().refused) << "the seed no longer draws this outcome: pick another";
    const int club = refused ? second : first;
    if (refused) {
        driver->click("ContractView/Panel/closeBtn");
        world->runFrames(2);
        // Back in the list, the refused offer must read as closed before the other one is opened.
        for (OfferRender* r : rows()) {
            if (r->dataAs<K4ROfferVO>()->teamID == first) {
                EXPECT_EQ(text(r->timeTxt), LM::getText("closed"));
            }
        }
        for (OfferRender* r : rows())
            if (r->dataAs<K4ROfferVO>()->teamID == club) tap(*r);
        world->runFrames(31);
    }
    driver->click("ContractView/Panel/btns/signBtn");
    world->runFrames(31);
    if (Alert::instance()) driver->click("Alert/Panel/btns/okBtn");  // the last offer signs without one
    world->runFrames(2);
    ASSERT_EQ(career().acceptedTeamOffer, club);
    EXPECT_EQ(text(rows().front()->timeTxt), LM::getText("signed"));
    // Closed from the top down: the contract lies over the offer list, and the list over the panel
    // whose button comes next.
    driver->click("ContractView/Panel/closeBtn");
    driver->click("OfferListView/Panel/closeBtn");
    world->runFrames(2);

    const int season = career().season;
    driver->click(base + "nextSeasonBtn");
    world->runFrames(31);
    driver->click("Alert/Panel/btns/okBtn");
    // Past the 2 s before the load, so the hub has been built again and its page has to be looked
    // up afresh.
    world->runFrames(60 * 2 + 5);
    EXPECT_EQ(career().season, season + 1);
    EXPECT_EQ(career().myClub, club);
    auto* page = find<NextMatchView>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->noramlView->activeSelf());
    const std::string name = K4RTeamsConfigProxy::instance().getTeamVOByID(club)->name;
    // The club may be at home or away in its first match, so either name will do.
    EXPECT_TRUE(text(page->team1NameTxt) == name || text(page->team2NameTxt) == name);
}

// One seed for an agreed negotiation and one for a refused one. If the number or order of draws
// changes, the walk's own assertion tells which seed to replace.
INSTANTIATE_TEST_SUITE_P(BothOutcomes, SeasonEndWalk,
                         ::testing::Values(Negotiation{1, false}, Negotiation{2, true}));

// Opens the browser and gathers what it reports back, on top of the cell and tap helpers of the
// offer tests.
class TeamBrowser : public OfferScreens {
protected:
    ChooseTeamView* open(bool justForView) {
        // The callback writes to a member, so it stays valid for as long as the browser can call
        // it within the test.
        ChooseTeamView::create([this](int team) { chosen.push_back(team); }, justForView);
        world->runFrames(3);
        return find<ChooseTeamView>();
    }
    // Opens the career's own league by a tap on its cell.
    void openMyLeague(ChooseTeamView& view) {
        for (LeagueRenderForTransfer* cell : cells<LeagueRenderForTransfer>(view.vList.get())) {
            if ((*cell->dataAs<const LeagueVO*>())->index != career().leagueIndex) continue;
            tap(*cell);
            world->runFrames(2);
            return;
        }
        // Marks the test as failed but does not stop it; what follows then runs on a browser with
        // no league open.
        ADD_FAILURE() << "no cell for the career's league";
    }
    // Clubs reported by the browser, in order. A 0 means it was closed without a choice.
    std::vector<int> chosen;
};

// The leagues and the clubs are two parts of one screen, and both exist all the time; opening and
// going back only change which of them can be seen and touched.
TEST_F(TeamBrowser, ALeagueOpensItsClubsStrongestFirstAndBackReturns) {
    newCareer();
    enterHub();
    ChooseTeamView* view = open(false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(cells<LeagueRenderForTransfer>(view->vList.get()).size(),
              K4RLeagueConfProxy::instance().getLeagueVOList().size());
    EXPECT_EQ(view->teamPart->alpha, 0.0f);
    // An invisible part would still catch clicks meant for the one beneath, so being transparent
    // is not enough.
    EXPECT_FALSE(view->teamPart->blocksRaycasts);

    openMyLeague(*view);
    EXPECT_EQ(view->leaguePart->alpha, 0.0f);
    EXPECT_FALSE(view->leaguePart->blocksRaycasts);
    EXPECT_EQ(view->teamPart->alpha, 1.0f);
    EXPECT_TRUE(view->teamPart->interactable());
    EXPECT_EQ(text(view->choosedLeagueTxt),
              K4RLeagueConfProxy::instance().getLeagueVOByIndex(career().leagueIndex)->leagueName);
    std::vector<int> shown;
    for (TeamRenderForTransfer* cell : cells<TeamRenderForTransfer>(view->teamList()))
        shown.push_back((*cell->dataAs<const K4RTeamVO*>())->teamID);
    std::vector<int> expected;
    // The expected order is the config's own list: this checks that the screen keeps that order,
    // not how the list was sorted.
    for (const K4RTeamVO* t : *K4RTeamsConfigProxy::instance().getInitTeamsInLeague(career().leagueIndex))
        expected.push_back(t->teamID);
    EXPECT_EQ(shown, expected);

    driver->click("ChooseTeamView/teamPart/backBtn");
    EXPECT_EQ(view->leaguePart->alpha, 1.0f);
    EXPECT_EQ(view->teamPart->alpha, 0.0f);
    // Going back also clears the clubs, so another league does not start with cells left from this
    // one.
    EXPECT_TRUE(cells<TeamRenderForTransfer>(view->teamList()).empty());

    driver->click("ChooseTeamView/closeBtn");
    // Closing without a choice still calls back, once, with 0.
    EXPECT_EQ(chosen, (std::vector<int>{0}));
    EXPECT_EQ(find<ChooseTeamView>(), nullptr);
}

// The same clubs are checked twice, once to choose and once just to look. The price and its colour
// must be the same both times; only the choose button depends on how the browser was opened.
TEST_F(TeamBrowser, AClubIsChosenOnlyWithItsStarPointsAndNeverTheOwnOne) {
    newCareer();
    enterHub();
    for (bool justForView : {false, true}) {
        SCOPED_TRACE(justForView ? "just to look" : "to choose");
        ChooseTeamView* view = open(justForView);
        ASSERT_NE(view, nullptr);
        openMyLeague(*view);
        const std::vector<TeamRenderForTransfer*> clubs = cells<TeamRenderForTransfer>(view->teamList());
        ASSERT_FALSE(clubs.empty());
        // Points between the clubs' needs, so some ask more than the player has.
        int most = 0;
        for (TeamRenderForTransfer* cell : clubs)
            most = std::max(most, (*cell->dataAs<const K4RTeamVO*>())->needStarPoints());
        ASSERT_GT(most, 0);
        // Half of the highest need, which is above 0, so at least the dearest club is out of
        // reach: a highest need of 5 leaves the player 2.
        career().starPoints = most / 2;
        int red = 0, choosable = 0;
        for (TeamRenderForTransfer* cell : clubs) {
            // The cells were drawn with the old points and are not told of the change.
            cell->refreshView();
            const K4RTeamVO& club = **cell->dataAs<const K4RTeamVO*>();
            // Having exactly the points needed is enough.
            const bool short_ = career().starPoints < club.needStarPoints();
            const bool canChoose = !justForView && !short_ && club.teamID != career().myClub;
            EXPECT_EQ(text(cell->needLevelTxt), std::to_string(club.needStarPoints())) << club.name;
            EXPECT_EQ(cell->needLevelTxt->color,
                      short_ ? TeamRenderForTransfer::SHORT_COLOR : engine::Color::white);
            EXPECT_EQ(cell->btn->gameObject()->activeSelf(), canChoose) << club.name;
            red += short_;
            choosable += canChoose;
        }
        // Guards against a loop that passes without having met the case: some club must be too
        // dear and, when choosing, some club must be open.
        EXPECT_GT(red, 0);
        if (!justForView) {
            EXPECT_GT(choosable, 0);
        }
        // Closed, with a frame to go, so that the next round finds its own browser and not this
        // one.
        view->onClose();
        world->runFrames(1);
    }
}

// Walks the same club twice: first cancelled, which must leave the browser waiting, then signed,
// which must report the club and close it.
TEST_F(TeamBrowser, AChosenClubOpensItsContractAndSigningItEndsTheBrowser) {
    newCareer();
    enterHub();
    career().starPoints = 6000;
    ChooseTeamView* view = open(false);
    ASSERT_NE(view, nullptr);
    openMyLeague(*view);
    TeamRenderForTransfer* pick = nullptr;
    // Takes the first club that can be chosen, which also keeps the player's own club out.
    for (TeamRenderForTransfer* cell : cells<TeamRenderForTransfer>(view->teamList()))
        if (!pick && cell->btn->gameObject()->activeSelf()) pick = cell;
    ASSERT_NE(pick, nullptr) << "every club but the own one can be chosen with all the points";
    const int club = (*pick->dataAs<const K4RTeamVO*>())->teamID;
    // Gives the chosen club an open offer with 3 matches left for the contract screen to work on.
    career().offerList = {offerOf(club, career().playedTotalLeagueMatchs, 3)};

    tap(*pick->btn);
    world->runFrames(31);
    auto* contract = find<ContractView>();
    ASSERT_NE(contract, nullptr) << "the cell's message reached the browser";
    EXPECT_EQ(contract->teamID, club);
    contract->onCancel();
    world->runFrames(2);
    EXPECT_NE(find<ChooseTeamView>(), nullptr) << "a refusal leaves the browser open";
    EXPECT_TRUE(chosen.empty());

    tap(*pick->btn);
    world->runFrames(31);
    driver->click("ContractView/Panel/btns/signBtn");
    world->runFrames(30);
    driver->click("Alert/Panel/btns/okBtn");
    world->runFrames(2);
    EXPECT_EQ(career().acceptedTeamOffer, club);
    // A single entry: neither the cancelled contract nor the closing browser added a 0 of its own.
    EXPECT_EQ(chosen, (std::vector<int>{club}));
    EXPECT_EQ(find<ChooseTeamView>(), nullptr);
}

// Its shortcuts sit in a row of their own; each must still reach its screen.
TEST_F(TeamBrowser, TheDeveloperPageOpensTheBrowserToChooseAndItsOtherShortcuts) {
    newCareer();
    K4RGlobalCookie::saveCurrentLeague();
    // Set before the scene loads, so that the page finds it from its first frame.
    world->setDeveloperMode(true);
    world->loadScene("MainView");
    world->runFrames(2);
    // The cover takes the clicks until it has been pressed often enough in the corner. The count
    // comes from the cover's own constant, so the test follows if that changes.
    for (int i = 0; i < UnlockBlack::PRESSES; ++i)  // the page's cover
        driver->click({10, static_cast<float>(engine::Screen::height()) - 10});
    driver->click("MainView/buttons/chooseTeamBtn");
    world->runFrames(2);
    ASSERT_NE(find<ChooseTeamView>(), nullptr);
    EXPECT_FALSE(find<ChooseTeamView>()->justForView);
    // Each screen is closed before the next shortcut is clicked, as it would lie over the buttons.
    find<ChooseTeamView>()->onClose();
    world->runFrames(1);
    driver->click("MainView/buttons/tableBtn");
    ASSERT_NE(find<TableView>(), nullptr);
    find<TableView>()->onClose();
    world->runFrames(1);
    driver->click("MainView/buttons/fixtureBtn");
    EXPECT_NE(find<FixtureView>(), nullptr);
}

// In this mode the cells show no choose button, so the browser's handler is called directly and
// has to refuse by itself. With 6000 points and a club other than the player's own, nothing but
// the mode can be the reason.
TEST_F(TeamBrowser, OpenedToLookATapOnAClubOpensNothing) {
    newCareer();
    enterHub();
    career().starPoints = 6000;
    ChooseTeamView* view = open(true);
    ASSERT_NE(view, nullptr);
    openMyLeague(*view);
    const K4RTeamVO* other = nullptr;
    for (TeamRenderForTransfer* cell : cells<TeamRenderForTransfer>(view->teamList()))
        if ((*cell->dataAs<const K4RTeamVO*>())->teamID != career().myClub)
            other = *cell->dataAs<const K4RTeamVO*>();
    ASSERT_NE(other, nullptr);
    view->onChooseTeam(*other);
    world->runFrames(2);
    EXPECT_EQ(find<ContractView>(), nullptr);
}

}  // namespace
