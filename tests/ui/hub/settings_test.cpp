// The settings screen: each button steps its preference and shows it, the warning on a weak device, the
// vibration button only where there is a vibrator, and the way back to the slots, which never leaves a
// career whose save failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/Cookie.h"
#include "engine/ui/Button.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "services/QualityComponents.h"
#include "ui/economy/EconomyTest.h"
#include "ui/hub/SettingView.h"

namespace {

using platform::DeviceFacts;

// The settings panel is opened on a faked device and worked by button name, and each press is
// checked against both the stored preference and the button's label. The device facts and starting
// preferences must be in place before the panel is created. The last test makes the file layer
// fail to show that leaving for the slots depends on a successful save.
DeviceFacts device(DeviceFacts::Os os, int memoryMb, bool vibrator) {
    DeviceFacts d;
    d.os = os;
    d.systemMemoryMb = memoryMb;
    d.hasVibrator = vibrator;
    return d;
}

constexpr float kPopIn = 0.5f;  // the panel's zoom has ended

class Settings : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The default device has plenty of memory and a vibrator, so neither the warning nor a
        // missing button gets in the way. Tests about those fake another one before opening.
        DeviceFacts::fake(device(DeviceFacts::Os::Android, 8192, true));
    }
    // Returns only once the opening zoom is over, so that clicks find the buttons in their final
    // place.
    SettingView* open() {
        SettingView* view = SettingView::create();
        runFor(kPopIn);
        return view;
    }
    void press(const char* btn) {
        driver.click(std::string("SettingView/Panel/") + btn);
        frames();
    }
    std::string label(const char* btn) const {
        return textAt(std::string("SettingView/Panel/") + btn + "/Text");
    }
};

TEST_F(Settings, EachButtonStepsItsPreferenceAtOnceAndShowsIt) {
    open();
    EXPECT_EQ(label("graphicBtn"), "Graphics - High");
    std::vector<int> qualities;
    // The grade starts at 3 (high) and steps down, then wraps: 3, 2, 1, 3. The press after the
    // loop therefore lands on 2, medium.
    for (int i = 0; i < 3; ++i) {
        press("graphicBtn");
        qualities.push_back(Cookie::graphicQuality());
    }
    EXPECT_EQ(qualities, (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(QualityForFastAA2::needRefresh) << "the cameras apply the new grade";

    press("graphicBtn");
    EXPECT_EQ(label("graphicBtn"), "Graphics - Medium");

    ASSERT_TRUE(Cookie::isSoundOn());
    press("soundBtn");
    EXPECT_FALSE(Cookie::isSoundOn());
    EXPECT_FALSE(sound->soundOn) << "the sound manager hears it at once";
    EXPECT_EQ(label("soundBtn"), "Sound - Off");
    press("soundBtn");
    EXPECT_TRUE(sound->soundOn);

    ASSERT_FALSE(Cookie::vibrationOn());
    press("vibBtn");
    EXPECT_TRUE(Cookie::vibrationOn());
    EXPECT_EQ(label("vibBtn"), "Vibration - On");

    ASSERT_TRUE(Cookie::enableDragAssist());
    // The button name is spelled as in the scene, and the click finds it only that way.
    press("dargAssitBtn");
    EXPECT_FALSE(Cookie::enableDragAssist());
    EXPECT_EQ(label("dargAssitBtn"), "Aim assist - Off");

    press("closeBtn");
    EXPECT_EQ(find("SettingView"), nullptr);
}

TEST_F(Settings, HighQualityOnAWeakDeviceWarnsAndCancelGoesBackToLow) {
    struct Case {
        const char* name;
        bool poorFlag;
        int memoryMb;
        bool warns;
    };
    // The warning needs both the weak flag and less than 4 GB: 3072 MB with the flag warns, while
    // 4096 MB with it or 3072 MB without it does not.
    for (const Case& c : {Case{"weak, 3 GB", true, 3072, true}, Case{"weak flag, 4 GB", true, 4096, false},
                          Case{"3 GB, no flag", false, 3072, false}}) {
        SCOPED_TRACE(c.name);
        DeviceFacts::fake(device(DeviceFacts::Os::Android, c.memoryMb, true));
        Cookie::setIsPoorPhone(c.poorFlag ? 1 : 0);
        // Starting from low, a single press wraps round to high, the grade that can warn.
        Cookie::setGraphicQuality(1);
        open();
        press("graphicBtn");  // 1 -> 3
        EXPECT_EQ(Cookie::graphicQuality(), 3) << "stored before any answer";
        ASSERT_EQ(Alert::instance() != nullptr, c.warns);
        if (c.warns) {
            EXPECT_EQ(alertText(), LM::getText("poorPhoneHint"));
            Alert::instance()->onCancel();
            frames();
            // High was already stored when the question came up, so cancelling has to write the
            // low grade back.
            EXPECT_EQ(Cookie::graphicQuality(), 1);
            EXPECT_EQ(label("graphicBtn"), "Graphics - Low");
        }
        // Each case needs a panel created under its own device facts, so the old one is removed
        // first.
        world.destroy(find("SettingView"));
        frames();
    }
    // Confirming keeps high.
    DeviceFacts::fake(device(DeviceFacts::Os::Android, 2048, true));
    Cookie::setIsPoorPhone(1);
    Cookie::setGraphicQuality(1);
    open();
    press("graphicBtn");
    ASSERT_NE(Alert::instance(), nullptr);
    Alert::instance()->onOk();
    frames();
    EXPECT_EQ(Cookie::graphicQuality(), 3);
}

TEST_F(Settings, TheVibrationButtonIsOnlyThereWithAVibratorOffIOS) {
    struct Case {
        const char* name;
        DeviceFacts facts;
        bool shown;
    };
    // The iOS case does have a vibrator, which shows that the system alone is enough to hide the
    // button.
    for (const Case& c : {Case{"android with vibrator", device(DeviceFacts::Os::Android, 4096, true), true},
                          Case{"no vibrator", device(DeviceFacts::Os::Desktop, 4096, false), false},
                          Case{"iOS", device(DeviceFacts::Os::IOS, 4096, true), false}}) {
        SCOPED_TRACE(c.name);
        DeviceFacts::fake(c.facts);
        // The preference is switched on before opening, so the check below shows that the panel
        // turns it off where it has no button for it.
        Cookie::setVibrationOn(1);
        open();
        engine::GameObject* btn = find("SettingView/Panel/vibBtn");
        EXPECT_EQ(btn != nullptr, c.shown);
        EXPECT_EQ(Cookie::vibrationOn(), c.shown);
        world.destroy(find("SettingView"));
        frames();
    }
}

TEST_F(Settings, BackToTheSlotsSavesFirstAndStaysWhenTheSaveFails) {
    std::vector<std::string> loads;
    // An empty scene is enough here, as only the name of the loaded scene is recorded.
    world.registerScene("SlotsScene", [](engine::World&) {});
    world.sceneLoaded().add([&loads](const std::string& name) { loads.push_back(name); });
    open();
    career().coin = 777;  // a change only memory holds

    // With renaming made to fail, the new data cannot take the place of the old file, so the disk
    // keeps 1000 coins while memory holds 777.
    platform::Files::Faults noRename;
    noRename.failOp = platform::Files::Op::Rename;
    platform::Files::setFaults(noRename);
    press("slotsBtn");
    frames();
    EXPECT_EQ(alertText(), LM::getText("saveFail")) << "the player is told";
    ASSERT_NE(K4RGlobalCookie::currentLeagueData(), nullptr) << "the career stays with its change";
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData()->coin, 777);
    EXPECT_NE(find("SettingView"), nullptr);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(saved().coin, 1000);

    platform::Files::resetFaults();
    // The failure message is answered before the button is pressed a second time.
    Alert::instance()->onOk();
    frames();
    press("slotsBtn");
    frames();
    EXPECT_EQ(loads, std::vector<std::string>{"SlotsScene"});
    EXPECT_EQ(K4RGlobalCookie::currentLeagueData(), nullptr);
    // The career has left memory by now, so the 777 can only come from the file.
    EXPECT_EQ(K4RGlobalCookie::getData(K4RGlobalCookie::DATA_NAMES[0])->coin, 777);
}

}  // namespace
