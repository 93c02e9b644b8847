// The mini-games' displays over the pitch: chances and points of coin and dart kicks, and the training dots
// with the talent's free rewind, driven through the real run models and kick session.
#include <gtest/gtest.h>

#include <string>

#include "EconomyTest.h"
#include "career/K4RSideModeRuns.h"
#include "career/TalentsUtil.h"
#include "core/KickSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/match/MiniGameKickUI.h"

namespace {

// Drives the mini-game displays by changing the run models and the kick session, then reads the
// labels, dot colours and scales that result. The tests create a run before its display and let
// frames pass before the first read. New points or chances reach the coin and dart displays when
// the run is invalidated, while the training dots follow the session's win and lose flags as
// frames pass.
class MiniGameDisplays : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        session = world.createObject("KickSession")->addComponent<KickSession>();
    }
    KickSession* session = nullptr;
};

TEST_F(MiniGameDisplays, ChancesAtTheFirstKickAndAChanceGivenBack) {
    K4RKickCoinMatch::create();
    K4RKickDartMatch& dart = K4RKickDartMatch::create();
    CoinKickUI* coin = CoinKickUI::create();
    DartKickUI* darts = DartKickUI::create();
    frames();
    EXPECT_EQ(coin->chancesTxt->text(), "x4");
    EXPECT_EQ(darts->chancesTxt->text(), "x10");

    dart.usedChances = 3;
    // Three used leaves 10 - 3 = 7; the next update lowers the count to 2, so the label has to
    // climb back to 10 - 2 = 8.
    dart.invalidate();
    dart.usedChances = 2;  // a centre hit gives one back
    dart.points = 12;
    dart.invalidate();
    EXPECT_EQ(darts->chancesTxt->text(), "x8");
    EXPECT_EQ(darts->pointsTxt->text(), "12");
}

TEST_F(MiniGameDisplays, CoinKickPulsesOnlyNewPointsWhileDartKickAlwaysDoes) {
    K4RKickCoinMatch& coinRun = K4RKickCoinMatch::create();
    K4RKickDartMatch& dartRun = K4RKickDartMatch::create();
    CoinKickUI* coin = CoinKickUI::create();
    DartKickUI* dart = DartKickUI::create();
    frames();
    coinRun.invalidate();
    dartRun.invalidate();
    // The scale is sampled 0.15 seconds in, while a pulse is still under way. The last wait, 0.6
    // seconds, must be long enough for it to settle at 1 again.
    runFor(0.15f);
    EXPECT_FLOAT_EQ(coin->pointsTxt->transform()->localScale().x, 1.0f) << "same points: no pulse";
    EXPECT_GT(dart->pointsTxt->transform()->localScale().x, 1.0f);
    coinRun.points = 30;
    coinRun.invalidate();
    runFor(0.15f);
    EXPECT_GT(coin->pointsTxt->transform()->localScale().x, 1.0f);
    EXPECT_EQ(coin->pointsTxt->text(), "30");
    runFor(0.6f);
    EXPECT_FLOAT_EQ(coin->pointsTxt->transform()->localScale().x, 1.0f);
}

TEST_F(MiniGameDisplays, TheDisplaysHideWhileThePlayerAimsOnTheMagnifiedBall) {
    K4RKickCoinMatch::create();
    CoinKickUI* coin = CoinKickUI::create();
    frames();
    session->onTouchBigBallStart.invoke();
    EXPECT_FALSE(coin->getComponent<engine::Canvas>()->enabled());
    session->onTouchBigBallEnd.invoke();
    EXPECT_TRUE(coin->getComponent<engine::Canvas>()->enabled());
}

TEST_F(MiniGameDisplays, TrainingDotsMarkEachChanceAndWaitForTheTalentsFreeRewind) {
    career().talents.push_back({static_cast<int>(TalentsID::BETTER_TRAINING), true});
    K4RTraningMatch& run = K4RTraningMatch::create(1);
    // One finished chance, won, puts dot 0 in its final state and makes dot 1 the chance being
    // played.
    run.goalArr = {true};
    run.usedChances = 1;
    TrainingKickUI* ui = TrainingKickUI::create();
    frames();
    ASSERT_EQ(ui->dots.size(), 3u);
    EXPECT_TRUE(ui->haveTalent);
    EXPECT_EQ(ui->dots[0]->color, engine::Color::green);
    EXPECT_TRUE(ui->dots[0]->transform()->child(1)->gameObject()->activeSelf());
    EXPECT_EQ(ui->dots[1]->color, engine::Color::white);
    // A dot's children are told apart by index: 0 is the pending marker, 1 the won mark and 2 the
    // missed mark.
    engine::Transform* pending = ui->dots[1]->transform()->child(0);
    EXPECT_TRUE(pending->gameObject()->activeSelf());

    session->setIsLose(true);  // the talent will rewind this chance for free
    frames(5);
    EXPECT_EQ(ui->dots[1]->color, engine::Color::white);
    EXPECT_FLOAT_EQ(pending->localScale().x, 1.0f);

    // The entry is keyed by the chance's index, here 1. With it set the free rewind is used up, so
    // the same lose flag that left the dot white now turns it red.
    run.rewindDicByTalents[run.usedChances] = true;  // rewound once: a second miss counts
    frames(5);
    EXPECT_EQ(ui->dots[1]->color, engine::Color::red);
    EXPECT_TRUE(ui->dots[1]->transform()->child(2)->gameObject()->activeSelf());
    const float scale = pending->localScale().x;
    EXPECT_GT(scale, 1.0f);
    runFor(2);
    EXPECT_NEAR(pending->localScale().x, TrainingKickUI::MARK_SCALE, 0.01f) << "the marker keeps approaching";
    EXPECT_NEAR(pending->gameObject()->getComponent<engine::Image>()->color.a, 0.0f, 0.01f);

    session->setIsWin(true);  // a revived attempt of the same chance is won
    frames();
    EXPECT_EQ(ui->dots[1]->color, engine::Color::green);
}

}  // namespace
