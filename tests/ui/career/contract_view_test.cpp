// The contract screen over a real career file: the player's own contract, an offer's states, the ways of
// signing it, and a negotiation whose outcome is on disk from the moment it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "career/K4RContractGenerator.h"
#include "career/K4ROfferVO.h"
#include "career/OfferUtil.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/career/ContractView.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/NegotiateRules.h"
#include "ui/career/NegotiateView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/GameHint.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// The tests build a career with offers from these two clubs, open the contract screen on one of
// them, act through its buttons or handlers, and compare the widgets, the career in memory and the
// saved slot. The two must differ from each other and from the career's own club, whose offer
// counts as a renewal.
constexpr int OTHER_CLUB = 31;
constexpr int THIRD_CLUB = 32;

class ContractScreen : public HubSceneTest {
protected:
    // A career on the hub, past its first league rounds, with an open offer of each club given.
    K4RGlobalStatusVO& careerWithOffers(std::initializer_list<int> clubs) {
        K4RGlobalStatusVO& c = newCareer();
        // Five matches played is the clock the offers run on: an offer made at 5 for 3 rounds is
        // open, while one made at 2 has run out.
        c.round = 6;
        c.playedTotalLeagueMatchs = 5;
        c.shownTransferWindowHint = true;
        c.givenFreeGems = true;
        c.offerList.clear();
        for (int club : clubs) {
            K4ROfferVO o;
            o.teamID = club;
            o.round = c.playedTotalLeagueMatchs;
            o.totalRounds = 3;
            c.offerList.push_back(o);
        }
        enterHub();
        // Alerts raised on entering the hub would otherwise be taken for the screen's own, since
        // alert() returns whichever it finds.
        closeAlerts();
        // The career is fetched again after the hub is entered, instead of handing back the
        // reference taken before it.
        return career();
    }
    // The reference points into the career's offer list, so adding an offer or building a new
    // career can leave it dangling. Throwing ends the test where the offer is missing.
    K4ROfferVO& offerOf(int club) {
        for (K4ROfferVO& o : career().offerList)
            if (o.teamID == club) return o;
        throw std::runtime_error("no offer");
    }
    // Works on whatever record it is given, such as the one read back from disk. The pointer lives
    // no longer than that record, and is null when the club has no offer.
    static const K4ROfferVO* offerOn(const K4RGlobalStatusVO& c, int club) {
        for (const K4ROfferVO& o : c.offerList)
            if (o.teamID == club) return &o;
        return nullptr;
    }
    ContractView* open(int club, std::function<void(bool)> cb) {
        ContractView* view = ContractView::create(club, std::move(cb));
        // The frames let the new screen start and fill its widgets before a test reads them.
        world->runFrames(2);
        return view;
    }
    void closeAlerts() {
        for (Alert* a : world->findObjectsOfType<Alert>())
            world->destroy(a->gameObject());
        world->runFrames(1);
    }
    Alert* alert() const { return world->findObjectOfType<Alert>(); }
    static std::string alertText(Alert* a) {
        auto* t = a->transform()->find(Alert::TEXT)->gameObject()->getComponent<engine::Text>();
        return std::string(t->text());
    }
    std::optional<K4RGlobalStatusVO> onDisk() const { return K4RGlobalCookie::getData("NEW_DATA1"); }
    // A text that is not bound gives "?", which fails a comparison with the expected words instead
    // of crashing.
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? std::string(t->text()) : "?"; }
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    template <class T>
    static bool shown(const engine::Ref<T>& c) {
        // A missing component counts as hidden, and so does one under an inactive parent. A check
        // that something is not shown therefore also passes when its field was never bound.
        return c && c->gameObject()->activeInHierarchy();
    }
    static std::string clubName(int club) {
        return K4RTeamsConfigProxy::instance().getTeamVOByID(club)->name;
    }
};

TEST_F(ContractScreen, TheOwnContractIsReadOnly) {
    careerWithOffers({});
    const K4RContractVO mine = *career().contract;
    ContractView* view = open(career().myClub, nullptr);
    ASSERT_NE(view, nullptr);
    // Asserts that the fields are bound, since the checks below for hidden parts would pass on
    // empty references too.
    ASSERT_TRUE(view->titleTxt && view->btnsObj && view->closeBtnObj && view->helpLD && view->slaryTxt &&
                view->goalAwardTxt && view->assistAwardTxt && view->teamOrderTxt && view->goalTxt &&
                view->assitTxt && view->starPointsTxt && view->cupOrderTxt && view->awardCoinTxt &&
                view->awardStarPointsTxt && view->nextCupTxt && view->targetTitleTxt && view->negBtn &&
                view->signBtn && view->statusObj);
    EXPECT_EQ(view->shownContract(), mine);
    EXPECT_EQ(text(view->slaryTxt), std::to_string(mine.salary));
    EXPECT_EQ(text(view->starPointsTxt), std::to_string(mine.winAwardPoints));
    EXPECT_EQ(text(view->awardCoinTxt), std::to_string(mine.awardCoinWhenDone));
    EXPECT_EQ(text(view->teamOrderTxt), FirstContractView::teamOrderText(mine.teamOrder));
    EXPECT_EQ(text(view->titleTxt), LM::getText("offer") + " - " + clubName(career().myClub));
    EXPECT_FALSE(shown(view->btnsObj));
    EXPECT_FALSE(shown(view->statusObj));
    EXPECT_FALSE(shown(view->helpLD));
    EXPECT_FALSE(shown(view->nextCupTxt));
    EXPECT_FALSE(shown(view->cupOrderTxt)) << "no club cup in the first season";
    // The screen was opened with a null callback, so this also covers closing when nobody waits
    // for an answer.
    driver->click("ContractView/Panel/closeBtn");
    world->runFrames(1);
    EXPECT_EQ(find<ContractView>(), nullptr);
}

TEST_F(ContractScreen, AnOffersStateDecidesItsButtonsAndPlate) {
    struct Case {
        const char* name;
        int accepted;  // the club signed for next season
        bool rejected, expired, helpLD, negotiated;
        const char* status;  // null: open
        bool helpShown, negotiable;
    };
    const Case cases[] = {
        {"open", 0, false, false, false, false, nullptr, false, true},
        {"signed", OTHER_CLUB, false, false, false, false, "signed", false, true},
        {"closed", 0, true, false, false, true, "closed", false, false},
        {"expired", 0, false, true, false, false, "expired", false, true},
        {"negotiated once", 0, false, false, false, true, nullptr, false, false},
        {"help with another signed", THIRD_CLUB, false, false, true, false, nullptr, true, true},
        {"help with none signed", 0, false, false, true, false, nullptr, false, true},
    };
    // These are 109, 30 and 30 out of 255. They are compared exactly, so the layout or code that
    // colours the plate must give the very same floats.
    const engine::Color closedColor{0.42745098f, 0.11764706f, 0.11764706f, 1};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        K4RGlobalStatusVO& c = careerWithOffers({OTHER_CLUB, THIRD_CLUB});
        c.acceptedTeamOffer = k.accepted;
        K4ROfferVO& o = offerOf(OTHER_CLUB);
        o.rejected = k.rejected;
        o.helpLD = k.helpLD;
        o.negotiated = k.negotiated;
        // Gives 5 - 3 = 2: an offer whose last round is the current one already counts as expired.
        if (k.expired) o.round = c.playedTotalLeagueMatchs - o.totalRounds;
        ContractView* view = open(OTHER_CLUB, [](bool) {});
        EXPECT_EQ(shown(view->statusObj), k.status != nullptr);
        EXPECT_EQ(shown(view->btnsObj), k.status == nullptr);
        // The line about help with the release shows just when another club is already signed, for
        // without an agreement to break there is no sum to pay.
        EXPECT_EQ(shown(view->helpLD), k.helpShown);
        EXPECT_TRUE(shown(view->closeBtnObj));
        if (k.status) {
            const std::string plate(view->statusObj->transform()
                                        ->find("Text")
                                        ->gameObject()
                                        ->getComponent<engine::Text>()
                                        ->text());
            EXPECT_EQ(plate, LM::getText(k.status));
            const engine::Color colour = view->statusObj->transform()
                                             ->find("Image")
                                             ->gameObject()
                                             ->getComponent<engine::Image>()
                                             ->color;
            EXPECT_EQ(colour == closedColor, std::string(k.status) != "signed");
        } else {
            // The buttons are checked in the open cases alone. The "signed" and "expired" rows are
            // marked negotiable, but their buttons are hidden behind the plate and that value is
            // not read.
            EXPECT_TRUE(shown(view->signBtn));
            EXPECT_TRUE(shown(view->negBtn));
            EXPECT_EQ(view->negBtn->interactable(), k.negotiable);
        }
        // Closed and given a frame, so the next case does not start with this screen still up.
        view->onClose();
        world->runFrames(1);
    }
}

TEST_F(ContractScreen, AnOffersTermsCarryItsExtrasAndNextSeasonsLeague) {
    careerWithOffers({OTHER_CLUB});
    K4ROfferVO& o = offerOf(OTHER_CLUB);
    o.extraSalary = 2;
    o.extraAwardCoins = 40;
    o.negotiated = true;
    // The generator must give the same terms for a club each time it is asked, as the screen's
    // contract is compared with this one.
    const K4RContractVO base = K4RContractGenerator().generate(OTHER_CLUB, false);
    ContractView* view = open(OTHER_CLUB, [](bool) {});
    EXPECT_EQ(view->shownContract(), base) << "the club's terms without the extras";
    // The extra is appended in a colour tag and not added to the base: a salary of 10 reads as 10
    // followed by a blue + 2. Star points got no extra here, so their text below stays a bare
    // number.
    EXPECT_EQ(text(view->slaryTxt), std::to_string(base.salary) + "<color=#001FFF> + 2</color>");
    EXPECT_EQ(text(view->awardCoinTxt),
              std::to_string(base.awardCoinWhenDone) + "<color=#001FFF> + 40</color>");
    EXPECT_EQ(text(view->awardStarPointsTxt), std::to_string(base.awardStarPointsWhenDone));
    EXPECT_EQ(text(view->titleTxt), LM::getText("offer") + " - " + clubName(OTHER_CLUB));
    EXPECT_EQ(
        std::string(
            view->signBtn->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->text()),
        LM::getText("sign"));
    // A search from position 0 that returns 0 means the title begins with these words; what stands
    // inside the bracket is left open.
    EXPECT_EQ(text(view->targetTitleTxt).rfind(LM::getText("targets") + " (", 0), 0u);
    EXPECT_EQ(shown(view->nextCupTxt), view->nextSeasonCup() != 0);
    view->onClose();
    world->runFrames(1);
    // The own club's offer is a renewal.
    career().offerList.push_back(K4ROfferVO{career().myClub, career().playedTotalLeagueMatchs});
    // The list has just grown, so the reference o may no longer be valid and is not used from here
    // on.
    view = open(career().myClub, [](bool) {});
    EXPECT_EQ(
        std::string(
            view->signBtn->transform()->find("Text")->gameObject()->getComponent<engine::Text>()->text()),
        LM::getText("renew"));
}

TEST_F(ContractScreen, AClubWithoutAnOfferShowsItsTermsAndCannotBeSigned) {
    careerWithOffers({});
    int calls = 0;
    ContractView* view = open(THIRD_CLUB, [&](bool) { ++calls; });
    ASSERT_EQ(view->offer(), nullptr);
    EXPECT_EQ(view->shownContract(), K4RContractGenerator().generate(THIRD_CLUB, false));
    EXPECT_FALSE(shown(view->signBtn));
    EXPECT_FALSE(shown(view->negBtn));
    EXPECT_FALSE(shown(view->statusObj));
    // The handlers are called directly because their buttons are hidden. Both must do nothing
    // without an offer: no question, no signing and no answer to the callback.
    view->onChoose();
    view->onNegotiate();
    world->runFrames(1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(career().acceptedTeamOffer, 0);
    // The cancel button lies in the same group as the two hidden ones, so the group itself has to
    // stay active.
    driver->click("ContractView/Panel/btns/cancelBtn");
    world->runFrames(1);
    EXPECT_EQ(calls, 1) << "cancel still answers";
    EXPECT_EQ(find<ContractView>(), nullptr);
}

TEST_F(ContractScreen, SigningAsksFirstAndIsSavedAtOnce) {
    careerWithOffers({OTHER_CLUB, THIRD_CLUB});
    std::vector<bool> answers;
    ContractView* view = open(OTHER_CLUB, [&](bool signedIt) { answers.push_back(signedIt); });
    driver->click("ContractView/Panel/btns/signBtn");
    world->runFrames(1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alertText(alert()),
              LM::getText("signAlert", {clubName(OTHER_CLUB), OfferUtil::getLiquidatedDamages(OTHER_CLUB)}));
    // Cancelling the question must leave the offer open, so that the same screen can ask again
    // below.
    alert()->onCancel();
    world->runFrames(1);
    EXPECT_EQ(career().acceptedTeamOffer, 0) << "cancelled: nothing signed";
    view->onChoose();
    world->runFrames(1);
    alert()->onOk();
    world->runFrames(1);
    EXPECT_EQ(onDisk()->acceptedTeamOffer, OTHER_CLUB);
    // Exactly one answer: the cancelled question gave none, and the confirmed one gave true
    // without waiting for the screen to close.
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_NE(find<ContractView>(), nullptr) << "the screen stays";
    EXPECT_TRUE(shown(view->statusObj));
    EXPECT_FALSE(shown(view->btnsObj));
}

TEST_F(ContractScreen, TheLastContractIsSignedWithoutAQuestion) {
    K4RGlobalStatusVO& c = careerWithOffers({OTHER_CLUB});
    // Puts the career one round past the last of the league and marks both result screens as
    // shown. The assertion below confirms that this is what makes a contract the last.
    c.round = sim().totalLeagueRounds() + 1;
    c.shownLeagueResult = c.shownContractResult = true;
    ASSERT_TRUE(OfferUtil::isLastContract());
    ContractView* view = open(OTHER_CLUB, [](bool) {});
    view->onNegotiate();
    world->runFrames(1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alertText(alert()), LM::getText("lastOffer"));
    // Confirming this alert leads nowhere: the offer keeps its one negotiation unused and no
    // negotiation screen opens.
    alert()->onOk();
    world->runFrames(1);
    EXPECT_FALSE(offerOf(OTHER_CLUB).negotiated) << "the last offer is not negotiated";
    EXPECT_EQ(find<NegotiateView>(), nullptr);
    view->onChoose();
    world->runFrames(1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(onDisk()->acceptedTeamOffer, OTHER_CLUB);
}

TEST_F(ContractScreen, SigningAnotherClubBreaksTheFirstAgreement) {
    struct Case {
        const char* name;
        bool helpLD;
        int coinsOverSum;  // the career's coins less the signed club's release sum
        bool signs;
        int cost;
    };
    const int sum = OfferUtil::getLiquidatedDamages(OTHER_CLUB);
    // The first row leaves the coins one short to show that they do not matter when the club pays.
    // The other two stand on either side of the limit: exactly the sum is enough and leaves 0, one
    // coin less is refused.
    const Case cases[] = {
        {"the club pays the release", true, -1, true, 0},
        {"coins enough", false, 0, true, sum},
        {"coins short", false, -1, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        K4RGlobalStatusVO& c = careerWithOffers({OTHER_CLUB, THIRD_CLUB});
        c.acceptedTeamOffer = OTHER_CLUB;
        c.coin = sum + k.coinsOverSum;
        offerOf(THIRD_CLUB).helpLD = k.helpLD;
        // The refused case saves nothing new that the test could read, so the first agreement and
        // the coins must already be on disk for the checks below.
        K4RGlobalCookie::saveCurrentLeague();
        ContractView* view = open(THIRD_CLUB, [](bool) {});
        view->onChoose();
        world->runFrames(1);
        ASSERT_NE(alert(), nullptr);
        // The question names the cost the player bears: the plain signing text when the club pays,
        // the release sum of the club signed first when the player does.
        EXPECT_EQ(alertText(alert()),
                  k.helpLD ? LM::getText("signAlert",
                                         {clubName(THIRD_CLUB), OfferUtil::getLiquidatedDamages(THIRD_CLUB)})
                           : LM::getText("breakContract", {sum}));
        alert()->onOk();
        world->runFrames(1);
        const auto disk = onDisk();
        EXPECT_EQ(disk->acceptedTeamOffer, k.signs ? THIRD_CLUB : OTHER_CLUB);
        // For a career with sum - 1 coins and no help the cost is 0, so a refusal must leave the
        // coins untouched on disk and in memory.
        EXPECT_EQ(disk->coin, sum + k.coinsOverSum - k.cost);
        EXPECT_EQ(career().coin, disk->coin);
        GameHint* hint = GameHint::instance();
        // The hint about missing money appears just when the signing fails, and is removed
        // afterwards so that it cannot carry over to a later check.
        EXPECT_EQ(hint != nullptr, !k.signs);
        if (hint) {
            const auto* t = hint->transform()->find("Panel/Text")->gameObject()->getComponent<engine::Text>();
            EXPECT_EQ(std::string(t->text()), LM::getText("noMoney"));
            EXPECT_EQ(t->color, (engine::Color{1, 0, 0, 1}));
            GameHint::remove();
            world->runFrames(1);
        }
        view->onClose();
        world->runFrames(1);
    }
}

TEST(NegotiationRules, OutcomesStayInTheirRangesAndComeAtTheirRates) {
    K4RContractVO base;
    base.salary = 12;
    base.awardCoinWhenDone = 600;
    base.awardStarPointsWhenDone = 400;
    struct Case {
        bool talent;
        float failRate;
    };
    for (const Case k :
         {Case{false, negotiation::FAIL_CHANCE}, Case{true, negotiation::FAIL_CHANCE_WITH_TALENT}}) {
        SCOPED_TRACE(k.talent ? "with the talent" : "without the talent");
        // A source of its own with a fixed seed gives the same 4000 draws on each run, so the
        // rates below cannot fail by chance from one run to the next.
        engine::RandomSource random(20261227);
        constexpr int DRAWS = 4000;
        int failed = 0, successes = 0, salaryOnly = 0, coinsOnly = 0, both = 0, stars = 0;
        for (int i = 0; i < DRAWS; ++i) {
            const negotiation::Outcome o = negotiation::draw(base, k.talent, random);
            if (o.rejected) {
                ++failed;
                EXPECT_EQ(o.extraSalary + o.extraAwardCoins + o.extraAwardStarPoints, 0);
                continue;
            }
            ++successes;
            const bool salary = o.extraSalary > 0, coins = o.extraAwardCoins > 0;
            // A success has to improve the salary, the coins or both; star points alone are not an
            // outcome.
            ASSERT_TRUE(salary || coins);
            if (salary) {
                ASSERT_TRUE(o.extraSalary >= 1 && o.extraSalary <= 3) << o.extraSalary;
            }
            // 600 / 5 + 1 .. 600 / 3, held to 15..100.
            if (coins) {
                ASSERT_TRUE(o.extraAwardCoins >= 15 && o.extraAwardCoins <= 100) << o.extraAwardCoins;
            }
            // 400 / 8 + 1 .. 400 / 5 + 1, held to 5..45: always 45 here.
            if (o.extraAwardStarPoints > 0) {
                EXPECT_EQ(o.extraAwardStarPoints, 45);
            }
            salaryOnly += salary && !coins;
            coinsOnly += coins && !salary;
            both += salary && coins;
            stars += o.extraAwardStarPoints > 0;
        }
        // With 4000 draws the spread of a rate near one half is about 0.008, so 0.03 leaves room
        // for chance yet shows a changed constant. The refusals are measured against all draws.
        EXPECT_NEAR(failed / double(DRAWS), k.failRate, 0.03);
        // The next three shares are of the successes and cover them fully: 0.3 + 0.3 + 0.4 = 1.
        // Stars come on top of these and are counted apart.
        EXPECT_NEAR(salaryOnly / double(successes), 0.3, 0.04);
        EXPECT_NEAR(coinsOnly / double(successes), 0.3, 0.04);
        EXPECT_NEAR(both / double(successes), 0.4, 0.04);
        EXPECT_NEAR(stars / double(successes), negotiation::STAR_POINTS_CHANCE, 0.04);
    }
}

TEST(NegotiationRules, SmallContractsAreHeldToTheFloors) {
    K4RContractVO small;
    small.salary = 1;
    small.awardCoinWhenDone = 10;
    small.awardStarPointsWhenDone = 8;
    // By the formulas noted above, 10 coins would give 10 / 5 + 1 = 3, lifted to the floor of 15,
    // and 8 star points 8 / 8 + 1 = 2, lifted to 5. A salary of 1 can rise by 1 and no more.
    engine::RandomSource random(7);
    bool sawStars = false;
    for (int i = 0; i < 400; ++i) {
        const negotiation::Outcome o = negotiation::draw(small, false, random);
        if (o.rejected) continue;
        if (o.extraSalary > 0) {
            EXPECT_EQ(o.extraSalary, 1);
        }
        if (o.extraAwardCoins > 0) {
            EXPECT_EQ(o.extraAwardCoins, 15);
        }
        if (o.extraAwardStarPoints > 0) {
            EXPECT_EQ(o.extraAwardStarPoints, 5);
            sawStars = true;
        }
    }
    // Without this the star check could pass by never being reached.
    EXPECT_TRUE(sawStars);
    K4ROfferVO offer;
    // The first field of an outcome is its refusal. Applying it must use up the negotiation as
    // well as close the offer.
    negotiation::apply(negotiation::Outcome{true}, offer);
    EXPECT_TRUE(offer.negotiated && offer.rejected);
}

TEST_F(ContractScreen, ANegotiationIsOnDiskTheMomentItIsDrawn) {
    // Seeds that make the club refuse and improve, found by the rules under the same seed.
    const auto outcomeOf = [](std::uint64_t seed) {
        engine::RandomSource r(seed);
        // Repeats the draw the screen will make: the same club's terms, no talent and a new source
        // under the same seed. If the screen passed other terms, the prediction would no longer
        // hold.
        return negotiation::draw(K4RContractGenerator().generate(OTHER_CLUB, false), false, r);
    };
    for (bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "improved");
        careerWithOffers({OTHER_CLUB, THIRD_CLUB});
        std::uint64_t seed = 1;
        // Takes the first seed from 1 upwards with the wanted outcome, so a change in the drawing
        // rules picks another seed and needs no edit here.
        while (outcomeOf(seed).rejected != refuse)
            ++seed;
        const negotiation::Outcome expected = outcomeOf(seed);
        int closed = 0;
        ContractView* view = open(OTHER_CLUB, [](bool) {});
        driver->click("ContractView/Panel/btns/negBtn");
        world->runFrames(1);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alertText(alert()), LM::getText("negotiateAlert"));
        // The global generator is seeded right before the confirmation. Any other draw from it
        // before the answer comes would shift the outcome away from the expected one.
        engine::Random::InitState(seed);
        alert()->onOk();
        world->runFrames(1);
        NegotiateView* neg = find<NegotiateView>();
        ASSERT_NE(neg, nullptr);
        ASSERT_TRUE(neg->goodView && neg->badView && neg->loadingView);
        // Wraps the screen's callback to count the closings. The old one is moved into the wrapper
        // and still called, since the contract screen behind needs it to refresh its buttons.
        neg->callBack = [&, inner = std::move(neg->callBack)] {
            ++closed;
            inner();
        };
        // Halfway through the wait nothing is decided: the saved offer, first in the list because
        // its club was given first, is still untouched and closing is ignored.
        seconds(NegotiateView::SUSPENSE / 2);
        EXPECT_TRUE(neg->loadingView->activeSelf());
        EXPECT_FALSE(onDisk()->offerList[0].negotiated);
        neg->onClose();
        EXPECT_EQ(closed, 0) << "no closing before the answer";
        // The extra 0.1 carries the time past the end of the wait whatever the frames add up to.
        seconds(NegotiateView::SUSPENSE / 2 + 0.1f);
        ASSERT_TRUE(neg->drawn());
        EXPECT_FALSE(neg->loadingView->activeSelf());
        EXPECT_EQ(neg->badView->activeSelf(), refuse);
        EXPECT_EQ(neg->goodView->activeSelf(), !refuse);

        // On disk before the screen closes: ending the app here keeps the answer.
        const auto disk = onDisk();
        const K4ROfferVO* saved = offerOn(*disk, OTHER_CLUB);
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->negotiated);
        EXPECT_EQ(saved->rejected, refuse);
        EXPECT_EQ(saved->extraSalary, expected.extraSalary);
        EXPECT_EQ(saved->extraAwardCoins, expected.extraAwardCoins);
        EXPECT_EQ(saved->extraAwardStarPoints, expected.extraAwardStarPoints);
        // The screen's own offer and the saved one must agree in full, not just in the extras
        // compared above.
        EXPECT_EQ(neg->offerVO, *saved);

        // The two panels have a close button each, and the one clicked must belong to the panel
        // that is showing.
        driver->click(refuse ? "NegotiateView/Panel/badView/closeBtn"
                             : "NegotiateView/Panel/goodView/closeBtn");
        world->runFrames(1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(find<NegotiateView>(), nullptr);
        EXPECT_FALSE(view->negBtn->interactable()) << "one negotiation per offer";
        // A refusal turns the contract screen behind to its closed plate, while an improved offer
        // stays open for signing.
        EXPECT_EQ(shown(view->statusObj), refuse);
        // An improvement may be in coins alone, and then the salary has no reason to pulse. The
        // time chosen is the middle of the pulse, where the scale is above 1.
        if (!refuse && expected.extraSalary > 0) {
            seconds(ContractView::PULSE_DELAY + ContractView::PULSE_TIME / 2);
            EXPECT_GT(view->slaryTxt->transform()->localScale().x, 1.0f) << "the better salary pulses";
        }
        view->onClose();
        world->runFrames(1);
    }
}

}  // namespace
