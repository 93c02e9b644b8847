// The road to a new career through its screens: the nation, the sign-in prompt, the first club and its
// contract with the player's name, to the hub that makes the career.
#include <gtest/gtest.h>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/config/K4RNationConfProxy.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "meta/GPlay.h"
#include "platform/SettingsStore.h"
#include "ui/career/ChooseFirstClubView.h"
#include "ui/career/ChooseNationView.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/LoginGPlayView.h"
#include "ui/framework/StageLoading.h"
#include "ui/hub/HubSceneTest.h"

namespace {

// Each test starts from an unfinished tutorial in a scene that can show and click views, without a
// career being made first.
class NewCareerRoad : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        Cookie::setIsTutoDone(false);
        world->loadScene(SceneNames::SLOTS_SCENE);  // a menu scene: camera and event system
        world->runFrames(2);
    }
    // Write the sign-in settings a case needs before calling this: the frames run here let the new
    // component start before a prompt asks it anything. The caller destroys its object when done.
    GPlay* games() {
        GPlay* g = world->createObject("Games")->addComponent<GPlay>();
        world->runFrames(3);
        return g;
    }
    static void set(const char* key, const char* value) {
        platform::SettingsStore::shared().setString(key, value);
    }
};

TEST_F(NewCareerRoad, NationsStrongestFirstAndOneChoice) {
    int fired = 0;
    ChooseNationView* nations = ChooseNationView::create([&] { ++fired; });
    world->runFrames(2);
    std::vector<NationRender*> cells = world->findObjectsOfType<NationRender>();
    ASSERT_EQ(cells.size(), K4RNationConfProxy::instance().getNationList().size());
    const auto ability = [](NationRender* c) {
        // A nation is looked up in the team table by its own id. The cell's data is itself a
        // pointer, hence the double dereference.
        return K4RTeamsConfigProxy::instance().getTeamVOByID((*c->dataAs<const K4RNationVO*>())->id)->ability;
    };
    // The search promises no screen order, so the cells are sorted by their render order before
    // neighbours are compared.
    std::sort(cells.begin(), cells.end(),
              [](NationRender* a, NationRender* b) { return a->renderOrder < b->renderOrder; });
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_GE(ability(cells[i - 1]), ability(cells[i]));
    const int chosen = (*cells[1]->dataAs<const K4RNationVO*>())->id;
    cells[1]->onChoose();
    cells[2]->onChoose();  // a second tap while the list slides away
    // The choice is kept twice: in the cookie, and in the session from which the career is later
    // made. Both must still hold the first tap's nation.
    EXPECT_EQ(Cookie::nation(), chosen);
    EXPECT_EQ(CreateLeagueSession::nation, chosen);
    world->step();
    // Exactly one prompt shows that the second tap opened nothing more.
    EXPECT_EQ(world->findObjectsOfType<LoginGPlayView>().size(), 1u);
    EXPECT_NE(find<ChooseNationView>(), nullptr) << "the chooser only slides away";
    (void)nations;
}

// Whether the sign-in works, fails or is waved away, the player must get on: the prompt is done,
// the loading cover comes up and the callback fires once.
TEST_F(NewCareerRoad, TheSignInPromptEndsWhateverTheAnswer) {
    struct Case {
        const char* what;
        bool signedInBefore;
        const char* silent;
        const char* interactive;
        bool tapOk;
    };
    const Case cases[] = {{"signed in already: never shown", true, "ok", "ok", false},
                          {"signed in by the prompt", false, "ok", "ok", true},
                          {"a sign-in that fails", false, "required", "fail", true},
                          {"dismissed", false, "ok", "ok", false}};
    for (const Case& c : cases) {
        set("games.silent", c.silent);
        set("games.interactive", c.interactive);
        // An earlier sign-in is made of two marks, the platform's setting and the cookie, both in
        // place before the component starts.
        if (c.signedInBefore) {
            set("games.signedIn", "Player");
            Cookie::setIsLoginedGPlay(true);
        }
        GPlay* g = games();
        int fired = 0;
        LoginGPlayView* prompt = LoginGPlayView::create([&] { ++fired; });
        world->step();
        // Only a player not yet signed in is left waiting for an answer; the first case must be
        // done after one step with no tap at all.
        if (!c.signedInBefore) {
            EXPECT_FALSE(prompt->done) << c.what;
            if (c.tapOk)
                prompt->onOk();
            else {
                prompt->onClose();
                prompt->onClose();  // twice: one close
            }
            // Gives the sign-in's answer a few frames to arrive.
            world->runFrames(3);
        }
        EXPECT_TRUE(prompt->done) << c.what;
        seconds(LoginGPlayView::LOADING_AFTER);
        EXPECT_NE(StageLoading::instance(), nullptr) << c.what;
        // Waits out the rest of the delay plus 0.05 s, so the callback is just past due when it is
        // counted.
        seconds(LoginGPlayView::CALLBACK_AFTER - LoginGPlayView::LOADING_AFTER + 0.05f);
        EXPECT_EQ(fired, 1) << c.what;
        EXPECT_EQ(find<LoginGPlayView>(), nullptr) << c.what;
        // The cover, the component, the setting and the cookie would all outlive this case and
        // sway the next, so they are undone here. The step lets the destroyed object go before
        // another one is made.
        StageLoading::remove();
        world->destroy(g->gameObject());
        world->step();
        platform::SettingsStore::shared().deleteKey("games.signedIn");
        Cookie::setIsLoginedGPlay(false);
    }
}

TEST_F(NewCareerRoad, AClubsContractTakesTheNameThenTheHubMakesTheCareer) {
    Cookie::setIsTutoDone(true);
    // The slot is picked before the career exists; the end of the test looks for the saved career
    // in this same slot.
    Cookie::setCurrentSlotIndex(2);
    CreateLeagueSession::nation = 10000;
    ChooseFirstClubView::create();
    world->runFrames(2);
    std::vector<ClubRender*> clubs = world->findObjectsOfType<ClubRender>();
    ASSERT_EQ(clubs.size(), 3u);
    const int club = (*clubs[0]->dataAs<const K4RTeamVO*>())->teamID;
    clubs[0]->onChoose();
    world->step();
    FirstContractView* contract = find<FirstContractView>();
    ASSERT_NE(contract, nullptr);
    EXPECT_FALSE(contract->slaryTxt->text().empty());
    // A name of blanks counts as empty. The first press only fills in the default, and a second
    // press is needed to go on.
    contract->nameTxt->setText("  ");
    contract->onChoose();
    EXPECT_EQ(contract->nameTxt->text(), "Hunter") << "the default goes in the field";
    world->step();
    ASSERT_NE(find<FirstContractView>(), nullptr) << "and the screen stays";
    contract->nameTxt->setText(" <b>Zoe</b>\n");
    contract->onChoose();
    EXPECT_EQ(CreateLeagueSession::club, club);
    // The outer space and the line break go, and so do the angle brackets, but the letters and the
    // slash between them stay: <b>Zoe</b> becomes bZoe/b.
    EXPECT_EQ(CreateLeagueSession::playerName, "bZoe/b");
    EXPECT_TRUE(clubs[0]->selected->activeSelf());
    EXPECT_EQ(KickSession::mode, KickGameMode::LEAGUE);
    // The hub loads after a delay, so the session's values are checked above, before the hub uses
    // them up, and the career itself below.
    seconds(ChooseFirstClubView::HUB_AFTER + 0.1f);
    EXPECT_TRUE(loaded(SceneNames::LEAGUE_SCENE));
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr);
    EXPECT_EQ(career().myClub, club);
    EXPECT_EQ(career().playerName, "bZoe/b");
    EXPECT_TRUE(K4RGlobalCookie::haveDataInSlot(2));
    EXPECT_EQ(CreateLeagueSession::club, 0) << "the choices go once the career is on disk";
}

}  // namespace
