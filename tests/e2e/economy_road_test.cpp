// A career in its second season spends and earns through the economy's screens, each run of the game a
// process of its own started through the router, as a player starts the app: the shop page sells a point of
// energy, a full refill and an item, the talent screen an unlocked talent; the challenge page plays event
// match 1 and free-kick level 1 to a win with scripted shots, and the process ends on each result screen; the
// player page plays a training level, its dots marked kick by kick, to its experience screen and back to the
// list with its stars, the arcade a coin-kick run to its result.
// Every balance is read back from the slot file after the process that spent or earned it has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NewProcess.h"
#include "career/Cookie.h"
#include "career/K4REnergyControler.h"
#include "career/K4RFreeKickMatchManager.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RItemUtil.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RSideModeRuns.h"
#include "career/K4RTrainingManager.h"
#include "career/config/ItemConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/TalentsConfProxy.h"
#include "content/KickShot.h"
#include "content/ScriptedKickShot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kick/KickFlowTest.h"
#include "support/UiDriver.h"
#include "ui/economy/ArcadeView.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/economy/EnergyRules.h"
#include "ui/economy/EventMatchResultView.h"
#include "ui/economy/FreeKickMatchResultView.h"
#include "ui/economy/ShopView.h"
#include "ui/economy/TalentDetailView.h"
#include "ui/economy/TalentRender.h"
#include "ui/economy/TalentsView.h"
#include "ui/economy/TrainingRender.h"
#include "ui/economy/TrainingView.h"
#include "ui/hub/DragToSlideView.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/match/ExpAddView.h"
#include "ui/match/KickEndView.h"
#include "ui/match/MiniGameKickUI.h"
#include "ui/match/MiniGameResultView.h"
#include "ui/match/PrepareMatchView.h"

namespace {

const std::string PAGES = "LeagueMainView/pages/";
constexpr int kStartCoins = 5000;

// The developer free kick with the goal left open: the scripted shot inside the near post goes in whatever
// the mode's keeper and wall would have made of it.
KickLevelData openGoalFreeKick() {
    KickLevelData d = KickShot::levelData();
    d.haveKeeper = false;
    d.playerWallNum = 0;
    d.friends.clear();
    d.enemeys.clear();
    return d;
}

// What a run of the game found wrong; "" when every check held.
class Report {
public:
    bool that(bool condition, const std::string& what) {
        if (!condition) text_ += what + "\n";
        return condition;
    }
    template <class A, class B>
    bool equal(const A& actual, const B& expected, const std::string& what) {
        if (actual == expected) return true;
        text_ += what + ": " + std::to_string(actual) + " where " + std::to_string(expected) + " was due\n";
        return false;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class EconomyRoad : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        Cookie::setIsFirstKickDone(true);
        Cookie::setIsTutoDone(true);
        Cookie::setIsReviewd(true);
        K4RGlobalStatusVO& c = startCareer(5);
        c.season = 1;   // the second season: the talents are open
        c.goals = 210;  // enough for the dribble talent
        c.coin = kStartCoins;
        c.gem = 50;
        c.energy = 3;
        c.energyBeginTime = kTestNow;   // no point grows back while the test runs
        c.playedTotalLeagueMatchs = 5;  // the arcade opens every fifth league match
        c.givenFreeGems = c.freeRefillEnergy = c.shownTransferWindowHint = true;
        ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
        K4RGlobalCookie::setLastUsedDataName("NEW_DATA1");
        // Each run of the game starts from what the data folder holds, as after a restart.
        K4RGlobalCookie::reset();
        reopenSettings();
    }

    static K4RGlobalStatusVO onDisk() {
        return K4RGlobalCookie::getData("NEW_DATA1").value_or(K4RGlobalStatusVO{});
    }

    // One run of the game in a process of its own: a new world over the data folder, started through the
    // router to the hub; `play` drives it and the process ends where `play` leaves it.
    std::string run(const std::function<void(Report&)>& play) {
        return inNewProcess([&] {
            Report report;
            world = std::make_unique<engine::World>();
            world->addSystem(std::make_unique<engine::PhysicsWorld>(*world));
            registerScenes(*world);
            LeagueMainView::startNum = 0;
            DragToSlideView::_lastDragTime = -1000;
            driver = std::make_unique<ui_test::UiDriver>(*world);
            world->loadScene(SceneNames::INIT_SCENE);
            if (report.that(waitFor([&] { return find<LeagueMainView>() != nullptr; }, 5), "no hub")) {
                seconds(1);  // the hub's entrance
                play(report);
            }
            return report.text();
        });
    }

    bool waitFor(const std::function<bool()>& done, float maxSeconds = 20) {
        return runUntil(done, static_cast<int>(maxSeconds * kFps));
    }
    template <class T>
    T* waitForScreen(float maxSeconds = 20) {
        T* found = nullptr;
        waitFor([&] { return (found = find<T>()) != nullptr; }, maxSeconds);
        return found;
    }

    // A tap on the middle of an active object, which the hit test must find on top there.
    bool tap(Report& report, engine::GameObject* target) {
        if (!report.that(target != nullptr, "nothing to tap")) return false;
        engine::Canvas::forceUpdateCanvases();
        const engine::Vector2 at = engine::RectTransform::of(target)->worldRect().center();
        engine::GameObject* hit = engine::EventSystem::current()->topmostHit(at);
        bool reached = false;
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t && !reached; t = t->parent())
            reached = t->gameObject() == target;
        if (!report.that(reached,
                         target->name() + " is covered by " + (hit ? hit->name() : std::string("nothing"))))
            return false;
        driver->click(at);
        return true;
    }
    bool tap(Report& report, const std::string& path) {
        engine::GameObject* target = world->find(path);
        if (!report.that(target != nullptr, "nothing to tap at " + path)) return false;
        return tap(report, target);
    }
    void openTab(Report& report, int tab) {
        tap(report, "LeagueMainView/tabBar/tab" + std::to_string(tab));
        seconds(1);
    }

    // Kicks of the scene in play, each a scripted goal, through their end screens until the match or run
    // ends: true once `ended` holds.
    bool scoreUntil(Report& report, const std::function<bool()>& ended, int maxKicks,
                    const std::function<void()>& eachKick = {}) {
        for (int kick = 0; kick < maxKicks; ++kick) {
            if (!report.that(
                    waitFor([&] { return ended() || (KickSession::instance() && !session().isEnd); }),
                    "kick " + std::to_string(kick) + ": no kick scene"))
                return false;
            if (ended()) return true;
            world->runFrames(3);
            if (eachKick) eachKick();
            ScriptedKickShot::takeShot(ScriptedKickShot::TARGET, ScriptedKickShot::POWER,
                                       ScriptedKickShot::TOUCH);
            if (!report.that(waitFor([&] { return session().isEnd; }, 15),
                             "kick " + std::to_string(kick) + ": not decided"))
                return false;
            report.that(session().isWin(), "kick " + std::to_string(kick) + ": the scripted shot missed");
            if (!waitFor([&] { return ended() || find<KickEndView>() || find<ExpAddView>(); }, 8)) continue;
            if (ended()) return true;
            if (KickEndView* end = find<KickEndView>()) {
                // Its buttons wait for the instant replay.
                const bool open = waitFor([&] { return end->interactable(KickEndView::CONTINUE_BTN); }, 15);
                report.that(open, "kick " + std::to_string(kick) + ": the end screen stays locked");
                tap(report, std::string("KickEndView/") + KickEndView::CONTINUE_BTN);
            }
        }
        return report.that(ended(), "the match did not end");
    }

    // The preparation screen's kick-off, then the match's scripted goals to its result screen.
    template <class Result>
    Result* kickOffAndWin(Report& report) {
        if (!report.that(waitForScreen<PrepareMatchView>(2) != nullptr, "no match preparation"))
            return nullptr;
        seconds(0.5f);
        tap(report, "PrepareMatchView/Panel/kickBtn");
        scoreUntil(
            report, [&] { return find<Result>() != nullptr; }, 12);
        Result* result = find<Result>();
        if (result) world->runFrames(2);  // it pays when it starts
        return result;
    }

    std::unique_ptr<ui_test::UiDriver> driver;
};

TEST_F(EconomyRoad, ASecondSeasonSpendsAndEarnsThroughTheScreensAndTheSlotFileKeepsEveryBalance) {
    LevelDataGenerator::force(openGoalFreeKick());  // every kick of every mode
    const K4RGlobalStatusVO start = onDisk();
    ASSERT_EQ(start.season, 1);
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(start.leagueIndex);
    ASSERT_NE(league, nullptr);
    const int price = EnergyRules::priceForDifficulty(league->difficulty);
    const int total = K4REnergyControler::TOTAL_ENERGY();
    const ItemVO item = *ItemConfProxy::instance().itemList().front();

    // The shop page: a point of energy, then the refill to full, then an item; the talent screen: the one
    // talent the career has unlocked.
    EXPECT_EQ(run([&](Report& r) {
                  openTab(r, 0);
                  auto* scroll = world->find(PAGES + "ShopPage/ShopView")->getComponent<engine::ScrollRect>();
                  const std::string shop = PAGES + "ShopPage/ShopView/Parts/";
                  scroll->setVerticalNormalizedPosition(0.35f);  // the energy cells lie below the fold
                  world->runFrames(2);
                  tap(r, shop + "energyPart/cells/one/buyBtn");
                  r.equal(onDisk().energy, start.energy + 1, "energy after one point");
                  tap(r, shop + "energyPart/cells/full/buyBtn");
                  r.equal(onDisk().energy, total, "energy after the refill");
                  scroll->setVerticalNormalizedPosition(1);
                  world->runFrames(2);
                  tap(r, shop + "itemPart/" + ShopView::ITEM_LIST + "/ItemRender/btn");

                  openTab(r, 1);
                  tap(r, PAGES + "PlayerPage/PlayerStatusView/buttons/talentsBtn");
                  if (!r.that(waitForScreen<TalentsView>(2) != nullptr, "no talent screen")) return;
                  seconds(0.5f);
                  TalentRender* unlocked = nullptr;
                  for (TalentRender* cell :
                       find<TalentsView>()->gameObject()->getComponentsInChildren<TalentRender>())
                      if (cell->canObtainObj && cell->canObtainObj->activeSelf()) unlocked = cell;
                  if (!r.that(unlocked != nullptr, "no talent to obtain")) return;
                  tap(r, unlocked->gameObject());
                  if (!r.that(waitForScreen<TalentDetailView>(2) != nullptr, "no talent detail")) return;
                  seconds(0.5f);
                  tap(r, "TalentDetailView/Panel/obtainBtn");
              }),
              "");
    {
        const K4RGlobalStatusVO after = onDisk();
        EXPECT_EQ(after.energy, total);
        const int energyCost = price + (total - start.energy - 1) * price;
        const auto obtained = std::find_if(after.talents.begin(), after.talents.end(),
                                           [](const K4RTalentStatusVO& t) { return t.Obtained; });
        ASSERT_NE(obtained, after.talents.end()) << "the talent is saved with its purchase";
        const int talentPrice = TalentsConfProxy::instance().getTalentVOByID(obtained->id)->price;
        EXPECT_EQ(after.coin, kStartCoins - energyCost - item.price - talentPrice);
        const auto held = std::find_if(after.items.begin(), after.items.end(),
                                       [&](const auto& i) { return i.id == item.id; });
        ASSERT_NE(held, after.items.end());
        EXPECT_EQ(held->num, 1);
    }

    // Event match 1 from the challenge page, won; the process ends on its result screen.
    const K4RGlobalStatusVO beforeEvent = onDisk();
    EXPECT_EQ(run([&](Report& r) {
                  openTab(r, 3);
                  tap(r, PAGES + "ChallengeView/events/EventsPartView/cells/nowRender/playBtn");
                  auto* result = kickOffAndWin<EventMatchResultView>(r);
                  if (r.that(result != nullptr, "no event result"))
                      r.equal(onDisk().gem, beforeEvent.gem + result->match.awardGems,
                              "gems on disk on the result screen");
              }),
              "");
    {
        // The ladder is drawn (and saved) when the challenge page first shows it.
        const K4RGlobalStatusVO after = onDisk();
        ASSERT_FALSE(after.events.list.empty());
        const K4REventMatchVO& event = after.events.list.front();
        EXPECT_TRUE(event.done);
        EXPECT_EQ(after.gem, beforeEvent.gem + event.awardGems);
        EXPECT_EQ(after.coin, beforeEvent.coin - event.costCoin + event.awardCoins);
        EXPECT_EQ(after.starPoints, beforeEvent.starPoints + event.awardStarPoints);
        EXPECT_EQ(after.energy, beforeEvent.energy - 1);
    }

    // Started again: the event section has moved on to match 2. Free-kick level 1, won; the process ends on
    // its result screen.
    const K4RGlobalStatusVO beforeFreeKick = onDisk();
    EXPECT_EQ(beforeFreeKick.freeKickLevel, 0);
    EXPECT_EQ(run([&](Report& r) {
                  openTab(r, 3);
                  engine::GameObject* title =
                      world->find(PAGES + "ChallengeView/events/EventsPartView/titleTxt");
                  if (r.that(title != nullptr, "no event title")) {
                      const std::string text = title->getComponent<engine::Text>()->text();
                      r.that(text.find("(2/") != std::string::npos, "the event section shows " + text);
                  }
                  tap(r, PAGES + "ChallengeView/freeKick/FreeKickMatchPart/cells/nowRender/playBtn");
                  auto* result = kickOffAndWin<FreeKickMatchResultView>(r);
                  if (r.that(result != nullptr, "no free-kick result"))
                      r.equal(onDisk().gem, beforeFreeKick.gem + result->match.awardGems,
                              "gems on disk on the result screen");
              }),
              "");
    {
        const K4RGlobalStatusVO after = onDisk();
        EXPECT_EQ(after.freeKickLevel, 1);
        EXPECT_EQ(after.gem, beforeFreeKick.gem + K4RFreeKickMatchManager::getAwardGems(0));
        EXPECT_EQ(after.coin, beforeFreeKick.coin - K4RFreeKickMatchManager::getCostCoins(0));
        EXPECT_EQ(after.starPoints,
                  beforeFreeKick.starPoints + K4RFreeKickMatchManager::getAwardStarPoints(0));
    }

    // Started again: the free-kick section has moved on to level 2. Training level 1 from the player page,
    // its dots marked goal by goal, to the experience screen.
    EXPECT_EQ(
        run([&](Report& r) {
            openTab(r, 3);
            engine::GameObject* name =
                world->find(PAGES + "ChallengeView/freeKick/FreeKickMatchPart/cells/nowRender/nameTxt");
            if (r.that(name != nullptr, "no free-kick level")) {
                const std::string text = name->getComponent<engine::Text>()->text();
                r.that(text == "2/20", "the free-kick section shows " + text);
            }
            openTab(r, 1);
            tap(r, PAGES + "PlayerPage/PlayerStatusView/buttons/trainingBtn");
            if (!r.that(waitForScreen<TrainingView>(2) != nullptr, "no training list")) return;
            seconds(0.5f);
            TrainingRender* first = nullptr;
            for (TrainingRender* cell :
                 find<TrainingView>()->gameObject()->getComponentsInChildren<TrainingRender>())
                if (!first) first = cell;
            if (!r.that(first != nullptr, "no training level")) return;
            tap(r, first->gameObject());
            int kicks = 0;
            scoreUntil(
                r, [&] { return find<ExpAddView>() != nullptr; }, 12,
                [&] {
                    // The dots of the kicks before this one are goals; this one's is pending.
                    auto* dots = find<TrainingKickUI>();
                    if (!r.that(dots != nullptr, "no training dots")) return;
                    for (int i = 0; i < static_cast<int>(dots->dots.size()) && i <= kicks; ++i) {
                        engine::Transform* dot = dots->dots[static_cast<std::size_t>(i)]->transform();
                        const bool done = i < kicks;
                        r.that(dot->child(1)->gameObject()->activeSelf() == done,
                               "dot " + std::to_string(i) + " at kick " + std::to_string(kicks));
                        r.that(dot->child(0)->gameObject()->activeSelf() == !done,
                               "pending marker " + std::to_string(i) + " at kick " + std::to_string(kicks));
                    }
                    ++kicks;
                });
            ExpAddView* exp = find<ExpAddView>();
            if (!r.that(exp != nullptr, "no experience screen")) return;
            world->runFrames(2);
            const int stars = K4RTrainingManager::getStar(1);
            r.that(stars == 3, "three stars for every goal");
            engine::GameObject* expTxt = world->find("ExpAddView/Panel/expParts/expTxt");
            if (r.that(expTxt != nullptr, "the experience is not shown"))
                r.that(expTxt->getComponent<engine::Text>()->text() ==
                           std::to_string(stars * K4RTrainingManager::STAR_EXP),
                       "the experience of the stars");
            // Given to the left foot, it waits no longer.
            const int left = K4RGlobalCookie::currentLeagueData()->skill.leftFootExpNew;
            seconds(0.5f);
            tap(r, "ExpAddView/Panel/leftBtn");
            r.equal(onDisk().skill.leftFootExpNew, left + stars * K4RTrainingManager::STAR_EXP,
                    "the left foot's experience on disk");
            r.equal(onDisk().trainingExp, 0, "experience waiting on disk");
            // Back on the training list, the level shows its three stars earned; the next level none.
            TrainingView* list = waitForScreen<TrainingView>(5);
            if (!r.that(list != nullptr, "not back on the training list")) return;
            seconds(1.5f);  // the stars just earned come on one by one
            TrainingRender* done = nullptr;
            TrainingRender* next = nullptr;
            for (TrainingRender* cell : list->gameObject()->getComponentsInChildren<TrainingRender>()) {
                if (cell->level() == 1) done = cell;
                if (cell->level() == 2) next = cell;
            }
            if (!r.that(done && next && done->stars.size() == 3, "no cells of levels 1 and 2")) return;
            const engine::Color unearned = next->stars[0]->color;
            for (const auto& star : done->stars)
                r.that(star->color != unearned, "a star of the level is not shown earned");
        }),
        "");
    ASSERT_FALSE(onDisk().traningList.empty());
    EXPECT_EQ(onDisk().traningList.front(), 3) << "the level's stars are saved";

    // A coin-kick run from the arcade to its result, its coins saved when the run ends.
    const K4RGlobalStatusVO beforeCoins = onDisk();
    EXPECT_EQ(run([&](Report& r) {
                  openTab(r, 3);
                  tap(r, PAGES + "ChallengeView/arcade/KickDartPart/kickBtn");
                  if (!r.that(waitForScreen<ArcadeView>(2) != nullptr, "no arcade")) return;
                  seconds(0.5f);
                  tap(r, "ArcadeView/Panel/coin/btn2");
                  scoreUntil(
                      r, [&] { return find<KickCoinResultView>() != nullptr; }, 12);
                  auto* result = find<KickCoinResultView>();
                  if (!r.that(result != nullptr, "no coin-kick result")) return;
                  world->runFrames(2);
                  r.that(result->coins() > 0, "no coins for the run");
                  r.equal(onDisk().coin, beforeCoins.coin + result->coins(),
                          "coins on disk on the result screen");
              }),
              "");
    EXPECT_GT(onDisk().coin, beforeCoins.coin) << "the run's coins are saved";
}

}  // namespace
