// The hub and the match preparation in the game's window in Russian, Japanese and Korean, the language the
// player chose read from the settings as at every start; a picture of each is kept in screen-shots/ of the
// build folder (hub_ru.png, prepare_ru.png, ...). That the font has every letter they show, and that each
// label fits, the label tests check headless.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "WindowCareer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/LM.h"
#include "ui/hub/HubSceneTest.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHubUp = 180;     // frames: the hub is up and settled in the window
constexpr int kPrepareUp = 40;  // frames after the tap: the preparation is in, the match not yet started
const char* const PLAY_BTN = "LeagueMainView/pages/NextMatchView/noramlView/nextMatchBtn";

class LanguageWindow : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        engine::Screen::setSize(kWidth, kHeight);
        shots = std::filesystem::path(K4R_BINARY_DIR) / "screen-shots";
        std::filesystem::create_directories(shots);
    }
    void TearDown() override {
        LM::reset();
        HubSceneTest::TearDown();
    }
    void makeCareer(int lang) {
        K4RGlobalStatusVO& c = newCareer();
        c.energy = 12;
        c.energyBeginTime = kTestNow;
        c.givenFreeGems = c.freeRefillEnergy = c.shownTransferWindowHint = true;
        ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
        K4RGlobalCookie::setLastUsedDataName("NEW_DATA1");
        Cookie::setIsFirstKickDone(true);
        Cookie::setIsTutoDone(true);
        Cookie::setIsReviewd(true);
        Cookie::setLang(lang);
    }
    std::string picture(const char* screen, const std::string& lang) const {
        return (shots / (std::string(screen) + "_" + lang + ".png")).string();
    }

    std::filesystem::path shots;
};

TEST_F(LanguageWindow, TheHubAndTheMatchPreparationInRussianJapaneseAndKorean) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // Where the play button is, from the same hub headless at the window's size.
    makeCareer(LM::ENGLISH);
    enterHub();
    seconds(static_cast<float>(kHubUp) / kFps);
    engine::Canvas::forceUpdateCanvases();
    engine::GameObject* play = world->find(PLAY_BTN);
    ASSERT_NE(play, nullptr);
    const engine::Vector2 at = engine::RectTransform::of(play)->worldRect().center();
    driver->click(at);
    world->runFrames(kPrepareUp);
    ASSERT_NE(world->find("PrepareMatchView"), nullptr) << "the tap opens the preparation";

    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("k4r_language_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(base);
    const std::filesystem::path input = base / "input.txt", log = base / "game.log";
    std::ofstream(input) << kHubUp << " press " << at.x << ' ' << at.y << "\n" << kHubUp + 2 << " release\n";
    int display = 230;
    for (int lang : {7, 10, 9}) {
        const std::string code = LM::getLangNameByID(lang);
        SCOPED_TRACE(code);
        windowDataFolder([&] { makeCareer(lang); });
        const std::string hub = picture("hub", code), prepare = picture("prepare", code);
        std::ostringstream args;
        std::filesystem::remove(log);
        args << "--frames " << kHubUp + kPrepareUp + 5 << " --input " << input.string() << " --log "
             << log.string() << " --screenshot-at " << kHubUp - 2 << ':' << hub << " --screenshot-at "
             << kHubUp + kPrepareUp << ':' << prepare;
        ASSERT_EQ(runInWindow(display++, args.str()), 0) << lastWindowOutput();
        std::ifstream in(log);
        const std::string gameLog((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(gameLog.find("layout ui/league/PrepareMatchView "), std::string::npos)
            << "the window's tap opened the preparation\n"
            << gameLog;
        expectPictureDrawn(hub, kWidth, kHeight);
        expectPictureDrawn(prepare, kWidth, kHeight);
    }
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
}

}  // namespace
