/*
 * Checks the session object that a career's screens share: it is made by the first call of
 * instance(), lives across scene changes and ends with a quit or with its world. Screens subscribe
 * to its events when they start and must leave when they are destroyed, possibly after the session
 * itself has gone. The later tests join it to the saved career: a quit first has to get unsaved
 * changes to disk, and ends both only when that works.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/QuitLeagueCommand.h"
#include "engine/core/World.h"
#include "platform/Files.h"

namespace {

// A screen that shows the coins: subscribes when it starts, leaves when destroyed.
class CoinLabel : public engine::Component {
public:
    // Borrowed from the test and set by label(); it must outlive the subscription.
    std::vector<std::string>* journal = nullptr;
    void start() override {
        // The callback holds this, so the token is kept for onDestroy; a subscription left behind
        // would call into a destroyed label.
        token_ = K4RGlobalSession::instance()->onCoinChange.add([this] { journal->push_back(name()); });
    }
    void onDestroy() override {
        // hasInstance is asked first because instance() would create a session, and a screen
        // destroyed after a quit would bring one back.
        if (K4RGlobalSession::hasInstance()) K4RGlobalSession::instance()->onCoinChange.remove(token_);
    }

private:
    engine::Event<>::Token token_ = 0;
};

class GlobalSession : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        // Empty scenes: loading one only clears away the objects of the scene before.
        world_.registerScene("LeagueScene", [](engine::World&) {});
        world_.registerScene("SlotsScene", [](engine::World&) {});
    }

    CoinLabel* label(const std::string& name, std::vector<std::string>& journal) {
        auto* c = world_.createObject(name)->addComponent<CoinLabel>();
        c->journal = &journal;
        return c;
    }

    engine::World world_;
};

TEST_F(GlobalSession, TheFirstSessionLivesAcrossScenesAndACopyRemovesItself) {
    EXPECT_FALSE(K4RGlobalSession::hasInstance());
    K4RGlobalSession* session = K4RGlobalSession::instance();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->name(), "K4RGlobalSession");
    EXPECT_TRUE(K4RGlobalSession::hasInstance());
    EXPECT_EQ(K4RGlobalSession::instance(), session);
    // A value other than the initial 0 marks this session, so the end of the test can tell that
    // its state survived too.
    session->playedRounds = 4;

    // A scene that carries a session of its own.
    auto* copy = world_.createObject("copy")->addComponent<K4RGlobalSession>();
    // The copy must not take over as the instance, even before the step that removes it.
    EXPECT_EQ(K4RGlobalSession::instance(), session);
    world_.step();
    EXPECT_EQ(world_.find("copy"), nullptr);
    (void)copy;

    world_.loadScene("LeagueScene");
    world_.step();
    ASSERT_TRUE(K4RGlobalSession::hasInstance());
    EXPECT_EQ(K4RGlobalSession::instance(), session);
    EXPECT_EQ(session->playedRounds, 4);
}

TEST_F(GlobalSession, EventsCallSubscribersInOrderAndNeedNone) {
    K4RGlobalSession* session = K4RGlobalSession::instance();
    // Invoking with no subscriber must simply do nothing.
    session->onCoinChange.invoke();
    session->onTabChange.invoke(2);

    std::vector<std::string> journal;
    label("top bar", journal);
    label("item cell", journal);
    // Labels subscribe in start, which runs with the step; without it the journal would stay
    // empty.
    world_.step();
    session->onCoinChange.invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"top bar", "item cell"}));

    // A screen that goes with its scene stops hearing; the session stays.
    world_.loadScene("LeagueScene");
    world_.step();
    journal.clear();
    session->onCoinChange.invoke();
    EXPECT_TRUE(journal.empty());
    // An empty journal alone could hide a dead subscription; the event itself must hold none.
    EXPECT_TRUE(session->onCoinChange.empty());
}

TEST_F(GlobalSession, QuittingEndsTheSessionAndTheCareerAtOnce) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(K4RGlobalStatusVO{}, "NEW_DATA1"));
    K4RGlobalSession* session = K4RGlobalSession::instance();
    // Both values differ from the initial 0 and 1, so the fresh session at the end cannot pass by
    // carrying them over.
    session->playedRounds = 3;
    session->replayListVPos = 0.25f;
    std::vector<std::string> journal;
    label("top bar", journal);
    world_.step();

    QuitLeagueCommand().excute();
    EXPECT_FALSE(K4RGlobalSession::hasInstance());
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);

    // The screen leaves with the scene after the quit and does not bring a session back.
    world_.loadScene("SlotsScene");
    // The label's onDestroy runs here, when the session is already gone.
    world_.step();
    EXPECT_FALSE(K4RGlobalSession::hasInstance());
    EXPECT_EQ(world_.find("K4RGlobalSession"), nullptr);

    K4RGlobalSession* fresh = K4RGlobalSession::instance();
    EXPECT_EQ(fresh->playedRounds, 0);
    EXPECT_FLOAT_EQ(fresh->replayListVPos, 1);
    EXPECT_TRUE(fresh->onCoinChange.empty());
}

TEST_F(GlobalSession, QuittingTriesOnceMoreToSaveChangesAFailedSaveLeft) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(K4RGlobalStatusVO{}, "NEW_DATA1"));
    K4RGlobalCookie::currentLeagueData()->coin = 40;
    platform::Files::Faults noRename;
    // The failing rename makes the save fail, so the 40 coins exist only in memory until the quit.
    noRename.failOp = platform::Files::Op::Rename;
    platform::Files::setFaults(noRename);
    ASSERT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    platform::Files::resetFaults();

    EXPECT_TRUE(QuitLeagueCommand().excute());
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->coin, 40);
}

TEST_F(GlobalSession, QuittingWhileTheSaveStillFailsKeepsTheCareerRunning) {
    ASSERT_TRUE(K4RGlobalCookie::createLeagueData(K4RGlobalStatusVO{}, "NEW_DATA1"));
    K4RGlobalCookie::currentLeagueData()->coin = 40;
    K4RGlobalSession::instance()->playedRounds = 3;
    platform::Files::Faults noRename;
    noRename.failOp = platform::Files::Op::Rename;
    platform::Files::setFaults(noRename);
    ASSERT_FALSE(K4RGlobalCookie::saveCurrentLeague());
    // Set again so that the quit's own attempt to save meets the failing rename as well.
    platform::Files::setFaults(noRename);

    // A refused quit must leave both the career and the session as they were, since ending either
    // would lose the unsaved coins or the running state.
    EXPECT_FALSE(QuitLeagueCommand().excute());
    platform::Files::resetFaults();
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr) << "the changes are still in memory";
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->coin, 40);
    ASSERT_TRUE(K4RGlobalSession::hasInstance());
    EXPECT_EQ(K4RGlobalSession::instance()->playedRounds, 3);
    EXPECT_TRUE(QuitLeagueCommand().excute()) << "once the disk takes it";
    EXPECT_EQ(K4RGlobalCookie::getData("NEW_DATA1")->coin, 40);
}

TEST_F(GlobalSession, ASessionOfAnEndedWorldIsGone) {
    {
        // The new world becomes the current one, so the session is created in it and goes with it
        // at the end of the block.
        engine::World other;
        ASSERT_NE(K4RGlobalSession::instance(), nullptr);
        EXPECT_TRUE(K4RGlobalSession::hasInstance());
    }
    // The fixture's world has to be made current again; it never had a session and must not be
    // given the old one.
    world_.makeCurrent();
    EXPECT_FALSE(K4RGlobalSession::hasInstance());
}

}  // namespace
