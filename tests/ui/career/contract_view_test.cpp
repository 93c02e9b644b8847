// The contract screen over a real career file: the player's own contract, an offer's states, the ways of
// signing it, and a negotiation whose outcome is on disk from the moment it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "career/K4RContractGenerator.h"
#include "career/K4ROfferVO.h"
#include "career/OfferUtil.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LM.h"
#include "ui/career/ContractView.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/NegotiateView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/GameHint.h"
#include "ui/hub/HubSceneTest.h"

namespace {

constexpr int OTHER_CLUB = 31;
constexpr int THIRD_CLUB = 32;

class ContractScreen : public HubSceneTest {
protected:
    // A career on the hub, past its first league rounds, with an open offer of each club given.
    K4RGlobalStatusVO& careerWithOffers(std::initializer_list<int> clubs) {
        K4RGlobalStatusVO& c = newCareer();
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
        closeAlerts();
        return career();
    }
    K4ROfferVO& offerOf(int club) {
        for (K4ROfferVO& o : career().offerList)
            if (o.teamID == club) return o;
        throw std::runtime_error("no offer");
    }
    static const K4ROfferVO* offerOn(const K4RGlobalStatusVO& c, int club) {
        for (const K4ROfferVO& o : c.offerList)
            if (o.teamID == club) return &o;
        return nullptr;
    }
    ContractView* open(int club, std::function<void(bool)> cb) {
        ContractView* view = ContractView::create(club, std::move(cb));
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
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? std::string(t->text()) : "?"; }
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    template <class T>
    static bool shown(const engine::Ref<T>& c) {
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
    driver->click("ContractView/Panel/closeBtn");
    world->runFrames(1);
    EXPECT_EQ(find<ContractView>(), nullptr);
}

}  // namespace
