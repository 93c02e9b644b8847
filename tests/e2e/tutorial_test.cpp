// The tutorial as a new player meets it, in the game's own world at 1280 x 720: each of its three kicks,
// played through the game's input by doing exactly what the hints show (a drag along the finger's stroke,
// a tap in the middle of the ring on the magnified ball), scores whatever the kick's draw; the words of
// each step are on the screen, over the magnified ball too; a miss is rewound and the retry says so. In
// the window the same input plays the tutorial from the nation choice to its end, and a picture of each
// step's hints is kept in screen-shots/ of the build folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "WindowCareer.h"
#include "career/Cookie.h"
#include "content/PhoneServicesTemplate.h"
#include "content/SoundTemplate.h"
#include "controls/BigBall3D.h"
#include "controls/ClickBallTuto.h"
#include "controls/DragBallTuto.h"
#include "controls/TouchBallPanel.h"
#include "core/ACam.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kick/KickFlowTest.h"
#include "services/LM.h"
#include "ui/career/ChooseNationView.h"
#include "ui/career/LoginGPlayView.h"
#include "ui/tutorial/TutoAlert.h"
#include "ui/tutorial/TutoView.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSeeds = 12;  // draws of each kick: the keeper's and the wall's choices come from them

// The player's finger, one frame at a time: what is queued happens at the start of the next frame. What
// it does is written down as well, as the game's input script (frame 1 is the world's first).
class RecordedFinger final : public engine::InputSource {
public:
    void press(Vector2 p) {
        add([p](engine::InputState& s) {
            s.moveTo(p);
            s.press(engine::MouseButton::Primary, p);
        });
        line() << "press " << p.x << ' ' << p.y << '\n';
    }
    void move(Vector2 p) {
        add([p](engine::InputState& s) { s.moveTo(p); });
        line() << "move " << p.x << ' ' << p.y << '\n';
    }
    void release() {
        add([](engine::InputState& s) { s.release(engine::MouseButton::Primary); });
        line() << "release\n";
    }
    void poll(std::int64_t, engine::InputState& state) override {
        for (const auto& step : steps_)
            step(state);
        steps_.clear();
    }
    std::string script() const { return script_.str(); }

private:
    void add(std::function<void(engine::InputState&)> step) { steps_.push_back(std::move(step)); }
    std::ostringstream& line() {
        script_ << engine::Time::frameCount() + 1 << ' ';
        return script_;
    }

    std::vector<std::function<void(engine::InputState&)>> steps_;
    std::ostringstream script_;
};

// What one tutorial kick showed and what following it gave.
struct StepPlay {
    bool ended = false;
    bool scored = false;
    std::string alert;  // the message closed before the drag, if any
    Vector3 aim{0.0f, 0.0f, 0.0f};
    bool aimShown = false;
    std::string tapText;
    bool tapTextShown = false;
    Vector2 touchPoint{0.0f, 0.0f};
    Vector2 ringTouchPoint{0.0f, 0.0f};  // the touch point the step's ring marks
    int dragFrame = 0;                   // a frame with the finger half-way along its stroke
    int aimFrame = 0;                    // a frame of the player's drag, the aim mark up
    int tapFrame = 0;                    // a frame with the ring on the magnified ball
};

class Tutorial : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        Cookie::setIsFirstKickDone(true);  // the first run's replay is a test of its own
        engine::Screen::setSize(kWidth, kHeight);
        engine::Input::reset();
        auto input = std::make_unique<RecordedFinger>();
        finger = input.get();
        world->addSystem(std::make_unique<engine::InputSystem>(std::move(input)));
        world->makeCurrent();
    }
    void TearDown() override {
        engine::Input::reset();
        KickFlowTest::TearDown();
    }

    // The tutorial kick of that level, loaded afresh under that draw.
    void tutorialKick(int level, int seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        Randomor::resetTable();
        KickSession::mode = KickGameMode::TUTO;
        KickSession::isReplay = false;
        KickSession::setLevel(level);
        LevelDataGenerator::reset();
        world->loadScene(SceneNames::KICK_SCENE);
    }

    Vector2 onScreen(const engine::Camera& cam, Vector3 p) const {
        const Vector3 s = cam.worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A press and a release on the middle of an active object of the interface.
    void click(const std::string& path) {
        engine::Canvas::forceUpdateCanvases();
        engine::GameObject* o = world->find(path);
        ASSERT_NE(o, nullptr) << path;
        tap(engine::RectTransform::of(o)->worldRect().center());
    }
    void tap(Vector2 p) {
        finger->press(p);
        world->step();
        world->step();
        finger->release();
        world->step();
    }
    // An alert of the tutorial, if one opens within the time, closed with its button; its message.
    std::string closeAlert(float within) {
        if (!runUntil([] { return TutoAlert::current() != nullptr; }, static_cast<int>(within * kFps)))
            return {};
        std::string msg = TutoAlert::current()->msg;
        seconds(0.6f);  // its slide in
        click("TutoAlert/Panel/closeBtn");
        return msg;
    }

    // Plays the tutorial kick on the pitch as its hints show: the message before it, if any, closed; a
    // drag from where the finger presses down to where it lets go; a tap in the middle of the ring.
    StepPlay playAsShown() {
        StepPlay out;
        DragBallTuto* tuto = nullptr;
        if (!runUntil([&] { return (tuto = find<DragBallTuto>()) != nullptr; }, 10 * kFps)) return out;
        engine::Ref<DragBallTuto> guide(tuto);
        if (!tuto->isWorking) out.alert = closeAlert(1);
        if (!runUntil([&] { return guide && guide->isWorking && guide->_finger; }, kFps)) return out;

        // One stroke of the finger, watched from where it presses down to where it lets go.
        engine::Transform* hand = guide->_finger.get();
        engine::GameObject* pressed = hand->find("sprite2")->gameObject();
        std::vector<Vector3> stroke;
        runUntil([&] { return pressed->activeSelf(); }, 2 * kFps);
        constexpr std::size_t kLongest = std::size_t{5} * kFps;  // frames: a stroke takes under 3 s
        while (pressed->activeSelf() && stroke.size() < kLongest) {
            stroke.push_back(hand->position());
            world->step();
        }
        if (stroke.size() < 2) return out;
        out.dragFrame = static_cast<int>(engine::Time::frameCount()) - static_cast<int>(stroke.size()) / 3;
        const engine::Camera& cam = *KickSceneInit::enabledCam()->cam;
        const Vector2 from = onScreen(cam, stroke.front());
        const Vector2 to = onScreen(cam, stroke.back());
        finger->press(from);
        world->step();
        constexpr int kMoves = 30;
        for (int i = 1; i <= kMoves; ++i) {
            finger->move(from + (to - from) * (static_cast<float>(i) / kMoves));
            world->step();
            if (guide && guide->_aim && guide->_aim->gameObject()->activeSelf()) {
                out.aim = guide->_aim->position();
                out.aimShown = true;
                out.aimFrame = static_cast<int>(engine::Time::frameCount());
            }
        }
        finger->release();
        world->step();

        ClickBallTuto* click = nullptr;
        engine::GameObject* ring = nullptr;
        if (!runUntil(
                [&] {
                    click = find<ClickBallTuto>();
                    ring = click ? click->transform()->find("sprite")->gameObject() : nullptr;
                    return ring && ring->activeSelf();
                },
                kFps))
            return out;
        out.tapFrame = static_cast<int>(engine::Time::frameCount());
        if (auto* view = find<TutoView>()) {
            out.tapText = view->str;
            out.tapTextShown = view->getComponent<engine::Canvas>()->isShown();
        }
        const BigBall3D* big = click->ball->getComponent<BigBall3D>();
        const engine::Transform* spot =
            click->ball->transform()->find("tuto/" + std::to_string(KickSession::level() - 99));
        const float radius = click->ball->getComponent<engine::SphereCollider>()->radius();
        out.ringTouchPoint = {spot->localPosition().x / radius, spot->localPosition().y / radius};
        tap(onScreen(*big->cam, ring->transform()->position()));
        out.touchPoint = session().touchPoint;

        out.ended = runUntil([] { return session().isWin() || session().isLose(); }, 10 * kFps);
        out.scored = session().isWin();
        return out;
    }

    RecordedFinger* finger = nullptr;
};

TEST_F(Tutorial, EachKickScoresWhenPlayedAsItsHintsShow) {
    for (int level = 100; level <= 102; ++level) {
        const int step = level - 99;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            tutorialKick(level, seed);
            const StepPlay play = playAsShown();
            ASSERT_TRUE(play.ended) << "level " << level << " seed " << seed;
            EXPECT_TRUE(play.scored) << "level " << level << " seed " << seed;
            if (seed > 1) continue;
            EXPECT_EQ(play.alert, step == 1 ? LM::getText("tutoIntro") : "");
            // The aim mark stands where the shot goes: on the goal line, between the posts.
            ASSERT_TRUE(play.aimShown) << level;
            EXPECT_NEAR(play.aim.z, GameConfig::doorPos.z, 0.01f) << level;
            EXPECT_LT(std::fabs(play.aim.x - GameConfig::doorPos.x), GameConfig::doorWidth / 2 - 0.5f)
                << level;
            // The ring's middle gives the touch point the step asks for, and its words are on the screen.
            EXPECT_NEAR(play.touchPoint.x, play.ringTouchPoint.x, 0.03f) << level;
            EXPECT_NEAR(play.touchPoint.y, play.ringTouchPoint.y, 0.03f) << level;
            EXPECT_EQ(play.tapText, LM::getText("touchBallTuto" + std::to_string(step)));
            EXPECT_TRUE(play.tapTextShown) << level;
        }
    }
}

TEST_F(Tutorial, AMissIsRewoundAndItsRetrySaysWhatToTry) {
    tutorialKick(100, 1);
    ASSERT_TRUE(runUntil([&] { return find<DragBallTuto>() != nullptr; }, 10 * kFps));
    ASSERT_EQ(closeAlert(1), LM::getText("tutoIntro"));
    ASSERT_TRUE(runUntil([&] { return find<DragBallTuto>()->isWorking; }, kFps));
    seconds(0.3f);
    // Dragged far off to the side and the ball struck anywhere: wide of the goal.
    const engine::Camera& cam = *KickSceneInit::enabledCam()->cam;
    const Vector3 ball = find<DragBallTuto>()->ball->position();
    const Vector2 from = onScreen(cam, ball + Vector3{0, 0, -1});
    const Vector2 to = onScreen(cam, ball + Vector3{3, 0, -3});
    finger->press(from);
    world->step();
    for (int i = 1; i <= 20; ++i) {
        finger->move(from + (to - from) * (static_cast<float>(i) / 20));
        world->step();
    }
    finger->release();
    world->step();
    TouchBallPanel* panel = nullptr;
    ASSERT_TRUE(runUntil([&] { return (panel = find<TouchBallPanel>()) != nullptr; }, kFps));
    seconds(0.3f);
    tap(onScreen(*panel->bigBall->cam, panel->bigBall->transform()->position()));
    ASSERT_TRUE(runUntil([] { return session().isLose(); }, 10 * kFps));

    // Rewound and rebuilt in place: the retry's message says the shot missed and what to do.
    const StepPlay retry = playAsShown();
    EXPECT_EQ(session().reviveTime, 1);
    EXPECT_EQ(retry.alert, LM::getText("tutoMissed"));
    EXPECT_NE(retry.alert, LM::getText("tutoIntro"));
    EXPECT_TRUE(retry.scored);
}

// The tutorial in the game's window, played with the input a headless run of the same game records
// while it does what the hints show; the window's pictures are taken at that run's frames.
TEST_F(Tutorial, TheWindowPlaysTheTutorialAsItsHintsShow) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The game's world as the game starts it.
    world->instantiate(kSoundManagerTemplate);
    world->instantiate(kPhoneServicesTemplate);
    world->loadScene(SceneNames::INIT_SCENE);
    ASSERT_TRUE(runUntil([&] { return find<ChooseNationView>() != nullptr; }, kFps));
    seconds(0.6f);  // its entrance slide
    click("ChooseNationView/Panel/scroll/viewport/content/NationRender");
    ASSERT_TRUE(runUntil([&] { return find<LoginGPlayView>() != nullptr; }, kFps));
    seconds(0.6f);
    click("LoginGPlayView/Panel/cancelBtn");
    std::vector<std::pair<int, std::string>> shots;
    for (int level = 100; level <= 102; ++level) {
        ASSERT_TRUE(
            runUntil([&] { return KickSession::instance() && KickSession::level() == level; }, 10 * kFps));
        const StepPlay play = playAsShown();
        ASSERT_TRUE(play.scored) << level;
        const std::string step = "tutorial-" + std::to_string(level - 99);
        shots.emplace_back(play.dragFrame, step + "-drag");
        shots.emplace_back(play.aimFrame, step + "-aim");
        shots.emplace_back(play.tapFrame, step + "-tap");
    }
    ASSERT_TRUE(runUntil([] { return TutoAlert::current() != nullptr; }, 5 * kFps));
    const int frames = static_cast<int>(engine::Time::frameCount()) + 30;
    shots.emplace_back(frames, "tutorial-done");

    const auto base =
        std::filesystem::temp_directory_path() / ("k4r_tutorial_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(base);
    const auto pictures = std::filesystem::path(K4R_BINARY_DIR) / "screen-shots";
    std::filesystem::create_directories(pictures);
    std::ofstream((base / "input.txt").string()) << finger->script();
    const std::string folder = windowDataFolder([] { Cookie::setIsFirstKickDone(true); });
    std::string args = "--frames " + std::to_string(frames) + " --input " + (base / "input.txt").string() +
                       " --log " + (base / "game.log").string();
    for (const auto& [frame, name] : shots)
        args += " --screenshot-at " + std::to_string(frame) + ":" + (pictures / (name + ".png")).string();
    ASSERT_EQ(runInWindow(261, args), 0) << lastWindowOutput();
    for (const auto& [frame, name] : shots)
        expectPictureDrawn((pictures / (name + ".png")).string(), kWidth, kHeight);
    std::ifstream log(folder + "/analytics.log");
    const std::string events((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(events.find("\"tuto_end\""), std::string::npos) << events;
    EXPECT_EQ(events.find("\"tuto_lose_"), std::string::npos) << events;
    std::filesystem::remove_all(base);
}

}  // namespace
