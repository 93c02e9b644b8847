// The hub and the match preparation in the game's window in Russian, Japanese and Korean, the language the
// player chose read from the settings as at every start; a picture of each is kept in screen-shots/ of the
// build folder (hub_ru.png, prepare_ru.png, ...). That the font has every letter they show, and that each
// label fits, the label tests check headless; that each tab of the hub shows its picture, selected or not,
// the pictures of the hub show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

// The white pixels of a picture of the window inside a box of the screen (its origin at the bottom left, as
// the picture's rows are kept).
int whiteIn(const std::string& file, const engine::Rect& box) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::Texture2D image(1, 1);
    if (!image.loadImage(bytes)) return 0;
    int n = 0;
    for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            const engine::Color32 c = image.getPixel32(x, y);
            n += c.r > 200 && c.g > 200 && c.b > 200;
        }
    return n;
}

class LanguageWindow : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        engine::Screen::setSize(kWidth, kHeight);
        shots = screenShotsFolder();
    }
    void makeCareer(int lang) {
        K4RGlobalStatusVO& c = newCareer();
        c.energy = 12;
        c.energyBeginTime = kTestNow;
        rememberQuietCareer(c);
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
    std::vector<engine::Rect> tabIcons;
    for (int tab = 0; tab < 5; ++tab) {
        engine::GameObject* icon = world->find("LeagueMainView/tabBar/tab" + std::to_string(tab) + "/icon");
        ASSERT_NE(icon, nullptr) << tab;
        tabIcons.push_back(engine::RectTransform::of(icon)->worldRect());
    }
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
        for (std::size_t tab = 0; tab < tabIcons.size(); ++tab)  // the white glyph over the tab's blue
            EXPECT_GT(whiteIn(hub, tabIcons[tab]), tabIcons[tab].width * tabIcons[tab].height / 20) << tab;
        expectPictureDrawn(prepare, kWidth, kHeight);
    }
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
}

}  // namespace
