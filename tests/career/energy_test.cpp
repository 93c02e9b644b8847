// Energy on an injected device clock: the refill tick, spending, the countdowns, a day of unlimited
// energy and the extra-energy talent.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "career/GMTTimer.h"
#include "career/K4REnergyControler.h"
#include "career/K4REventsManager.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RTrainingManager.h"
#include "career/QuitLeagueCommand.h"
#include "career/TalentsUtil.h"
#include "engine/core/World.h"

namespace {

// Runs against a fake device clock that starts at kTestNow, so refill times can be checked to the
// second. Tests set the energy and the age of its interval directly in the running career and then
// call the controller's static functions; most need no controller object in the world.
class Energy : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        startCareer(28);
    }
    void TearDown() override {
        K4REnergyControler::destroy();
        // The step lets the destroyed controller leave the world before the base fixture is taken
        // down.
        world_.step();
        SeasonFixture::TearDown();
    }
    // The career's energy, with its refill interval begun that many seconds ago.
    K4RGlobalStatusVO& at(int energy, double secondsAgo = 0) {
        career().energy = energy;
        // Counted from kTestNow, not from the moved clock: after advanceFake(100) the default
        // gives an interval that is already 100 s old.
        career().energyBeginTime = kTestNow - secondsAgo;
        return career();
    }
    static double now() { return platform::Clock::utcSeconds(); }
    // Reads the stored career, to tell a saved change from one made in memory only.
    int savedEnergy() { return K4RGlobalCookie::getData("NEW_DATA1")->energy; }

    engine::World world_;
};

TEST_F(Energy, TheTickRefillsWholePointsUpToTheCapAndRestartsTheClock) {
    struct Case {
        int energy;
        double secondsAgo;
        int after;
        bool restarted;
    };
    // A point takes 300 s and the bar holds 12. From 3 points, 1000 s give three more, and the
    // clock restarts at now, dropping the odd 100 s. From 10 points, 3600 s would give twelve but
    // stop at the cap. A full bar leaves the start time as it was.
    for (const Case& c : {Case{11, 299, 11, false}, Case{11, 300, 12, true}, Case{3, 1000, 6, true},
                          Case{10, 3600, 12, true}, Case{12, 5000, 12, false}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " after " + std::to_string(c.secondsAgo));
        const K4RGlobalStatusVO& record = at(c.energy, c.secondsAgo);
        EXPECT_TRUE(K4REnergyControler::tick());
        EXPECT_EQ(record.energy, c.after);
        EXPECT_EQ(record.energyBeginTime, c.restarted ? kTestNow : kTestNow - c.secondsAgo);
    }
    // A point that was one second short comes with the next tick.
    at(11, 299);
    platform::Clock::advanceFake(1);
    K4REnergyControler::tick();
    EXPECT_EQ(career().energy, 12);
    EXPECT_EQ(career().energyBeginTime, now());
}

TEST_F(Energy, SpendingStartsTheClockFromAFullBarAndStopsAtNone) {
    EXPECT_TRUE(K4REnergyControler::costAEnergy(true));
    EXPECT_EQ(career().energy, 11);
    EXPECT_EQ(career().energyBeginTime, kTestNow);
    EXPECT_EQ(savedEnergy(), 11);
    platform::Clock::advanceFake(100);
    EXPECT_TRUE(K4REnergyControler::costAEnergy(false));
    // The interval was already running, so the second spend must not restart it; that would take
    // away the 100 s already waited.
    EXPECT_EQ(career().energyBeginTime, kTestNow);
    at(0);
    EXPECT_FALSE(K4REnergyControler::costAEnergy(true));
    EXPECT_EQ(career().energy, 0);
}

TEST_F(Energy, CountdownsFollowTheRefillingPoint) {
    // 120 of 300 s is 0.4 of the point, with 180 s to go. A full bar needs two more points after
    // this one: 180 + 2 * 300 = 780.
    at(9, 120);
    EXPECT_FLOAT_EQ(K4REnergyControler::getProgress(), 0.4f);
    EXPECT_EQ(K4REnergyControler::getLeftTime(), 180);
    EXPECT_EQ(K4REnergyControler::getTotalLeftTime(), 780);
    at(11, 120);
    EXPECT_EQ(K4REnergyControler::getTotalLeftTime(), 180);
    at(12);
    EXPECT_EQ(K4REnergyControler::getTotalLeftTime(), 0);
}

TEST_F(Energy, ADeviceClockSetBackShowsNoRunOfThePointAndAWholeIntervalToGo) {
    struct Case {
        double secondsAgo;  // negative: the clock was set back past the interval's start
        float progress;
        int left, total;
    };
    // A negative age counts as zero, so the values are those of a fresh interval: 300 s for this
    // point and 300 + 2 * 300 = 900 for the full bar. A plain subtraction would show 650 s left at
    // -350. The cases lie on both sides of one whole interval and beyond a day.
    for (const Case& c : {Case{120, 0.4f, 180, 780}, Case{-50, 0, 300, 900}, Case{-299, 0, 300, 900},
                          Case{-300, 0, 300, 900}, Case{-350, 0, 300, 900}, Case{-86400.5, 0, 300, 900}}) {
        SCOPED_TRACE(c.secondsAgo);
        const K4RGlobalStatusVO& record = at(9, c.secondsAgo);
        EXPECT_FLOAT_EQ(K4REnergyControler::getProgress(), c.progress);
        EXPECT_EQ(K4REnergyControler::getLeftTime(), c.left);
        EXPECT_EQ(K4REnergyControler::getTotalLeftTime(), c.total);
        EXPECT_TRUE(K4REnergyControler::tick());
        EXPECT_EQ(record.energy, 9) << "no point for time that ran backwards";
    }
}

TEST_F(Energy, ABoughtDayOfUnlimitedEnergyHoldsWithoutAServerClockAndEndsFull) {
    int changes = 0;
    K4RGlobalSession::instance()->onUnlimitedEnergyChange.add([&changes] { ++changes; });
    at(3);
    K4REnergyControler::setUnlimitedEnergy(true);
    EXPECT_EQ(changes, 1);
    // Buying fills the bar from 3 to 12 and saves it.
    EXPECT_EQ(savedEnergy(), 12);
    EXPECT_EQ(GMTTimer::instance(), nullptr);
    EXPECT_TRUE(K4REnergyControler::haveUnlimitedEnergy());
    // Set below the cap so that the spend shows: it succeeds and still leaves 5.
    at(5);
    EXPECT_TRUE(K4REnergyControler::costAEnergy(true));
    EXPECT_EQ(career().energy, 5);
    // The day is 86400 s: one second before its end it still holds, and the next tick after that
    // second ends it.
    platform::Clock::advanceFake(86399);
    EXPECT_EQ(K4REnergyControler::getLeftUnlimitedEnergyTime(), 1);
    K4REnergyControler::tick();
    EXPECT_TRUE(K4REnergyControler::haveUnlimitedEnergy());
    platform::Clock::advanceFake(1);
    K4REnergyControler::tick();
    EXPECT_FALSE(K4REnergyControler::haveUnlimitedEnergy());
    EXPECT_EQ(career().unlimitedEnergyTime, 0);
    EXPECT_EQ(career().energy, 12);
    // One call for the start and one for the end; the ticks between must not report a change.
    EXPECT_EQ(changes, 2);
}

TEST_F(Energy, TheControllerTicksEverySecondAndGivesTheTalentsPointsForGood) {
    K4REnergyControler::init();
    // The second init must find the first controller and not add another.
    K4REnergyControler::init();
    K4REnergyControler* controler = K4REnergyControler::instance();
    ASSERT_NE(controler, nullptr);
    EXPECT_EQ(world_.findObjectsOfType<K4REnergyControler>().size(), 1u);
    // A controller added by hand is removed with the next step. The first one has to be the
    // survivor, since its pointer is used further down.
    world_.createObject("copy")->addComponent<K4REnergyControler>();
    world_.step();
    EXPECT_EQ(world_.findObjectsOfType<K4REnergyControler>().size(), 1u);
    EXPECT_EQ(K4REnergyControler::TOTAL_ENERGY(), 12);

    // 400 s are worth one point, so a single tick fills the bar.
    at(11, 400);
    world_.runFrames(5);  // the first tick comes 0.03 s after the start
    EXPECT_EQ(career().energy, 12);

    career().talents.push_back(K4RTalentStatusVO{static_cast<int>(TalentsID::MORE_ENERGY), false});
    TalentsUtil::obtainTalent(TalentsID::MORE_ENERGY, false);
    EXPECT_TRUE(controler->haveExtraEnergy);
    EXPECT_EQ(K4REnergyControler::TOTAL_ENERGY(), 20);
    // The talent raises the cap from 12 to 20 and hands out the points at once, without waiting
    // for refills.
    EXPECT_EQ(career().energy, 20);
    // The hub reads the career from its file again: the points are there.
    EXPECT_EQ(savedEnergy(), 20);

    K4REnergyControler::destroy();
    world_.step();
    EXPECT_EQ(K4REnergyControler::instance(), nullptr);
    // The extra energy is a flag on the controller, so without one the cap is back at 12 although
    // the career still has the talent.
    EXPECT_EQ(K4REnergyControler::TOTAL_ENERGY(), 12);
}

TEST_F(Energy, LeavingTheCareerRemovesItsLongLivedManagers) {
    K4REnergyControler::init();
    K4REventsManager::create(K4REventsManager::OBJECT_NAME);
    K4RFreeKickMatchManager::create(K4RFreeKickMatchManager::OBJECT_NAME);
    K4RTrainingManager::create(K4RTrainingManager::OBJECT_NAME);
    // An empty scene: nothing in it could recreate a manager, so those found after loading have
    // survived the change.
    world_.registerScene("LeagueScene", [](engine::World&) {});
    world_.loadScene("LeagueScene");
    world_.step();
    ASSERT_TRUE(K4REnergyControler::instance() && K4REventsManager::instance() &&
                K4RFreeKickMatchManager::instance() && K4RTrainingManager::instance());
    QuitLeagueCommand().excute();
    // The instances are gone as soon as the command returns; their objects leave the world with
    // the next step, which is why find is asked after it.
    EXPECT_FALSE(K4REnergyControler::instance() || K4REventsManager::instance() ||
                 K4RFreeKickMatchManager::instance() || K4RTrainingManager::instance());
    world_.step();
    EXPECT_EQ(world_.find(K4REnergyControler::OBJECT_NAME), nullptr);
    EXPECT_EQ(world_.find(K4RTrainingManager::OBJECT_NAME), nullptr);
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
}

}  // namespace
