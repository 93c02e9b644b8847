#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/K4REnergyControler.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/SeasonFixture.h"
#include "content/PhoneServicesTemplate.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/SettingsStore.h"
#include "services/LM.h"
#include "support/UiDriver.h"
#include "ui/MatchStarts.h"
#include "ui/ScreenFixture.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/GameHint.h"

// The economy's screens over a real career in a fresh data folder (saved to its slot file), with the
// energy controller, the ad stand-ins answering as the settings say, and a sound manager that notes.
class EconomyTest : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        EconomyLayouts::of(world);
        startCareer(5);
        career().coin = 1000;
        career().energy = 4;
        career().energyBeginTime = kTestNow;  // the next point is 300 s away
        ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
        K4REnergyControler::init();
        sound = world.createObject("SoundManager")->addComponent<NotingSound>();
        MatchStarts::training = [this](int level) { starts.push_back("training " + std::to_string(level)); };
        MatchStarts::coinKick = [this] { starts.push_back("coin kick"); };
        MatchStarts::dartKick = [this] { starts.push_back("dart kick"); };
        frames();
    }

    // The kicks the screens started, in order.
    std::vector<std::string> starts;

    void frames(int n = 1) { world.runFrames(n); }
    void runFor(float seconds) {
        const double end = world.timeState().time + seconds;
        while (world.timeState().time < end - 1e-6)
            world.step();
    }
    engine::GameObject* find(std::string_view path) const { return world.find(path); }
    // The object at the path, shown or hidden (below a shown root).
    engine::GameObject* any(std::string_view path) const {
        const std::size_t slash = path.find('/');
        engine::GameObject* root = world.find(path.substr(0, slash));
        if (!root || slash == std::string_view::npos) return root;
        engine::Transform* t = root->transform()->find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    std::string textAt(std::string_view path) const {
        engine::GameObject* o = find(path);
        return o && o->getComponent<engine::Text>() ? o->getComponent<engine::Text>()->text() : "<none>";
    }

    // The current slot as saved on disk.
    static K4RGlobalStatusVO saved() {
        std::optional<K4RGlobalStatusVO> record =
            K4RGlobalCookie::readSlot(K4RGlobalCookie::current_data_name()).record;
        EXPECT_TRUE(record.has_value());
        return record.value_or(K4RGlobalStatusVO{});
    }

    // The phone's ad networks, started and loaded, each rewarded video ending as outcome says.
    void startAds(const std::string& outcome = "reward", bool fill = true) {
        platform::SettingsStore& store = platform::SettingsStore::shared();
        for (const char* network : {"admob", "mediation", "video"}) {
            const std::string key = std::string("ads.") + network + ".rewarded.";
            store.setString(key + "outcome", outcome);
            store.setInt(key + "fill", fill ? 1 : 0);
        }
        buildPhoneServices(world);
        frames(3);
    }

    static std::string alertText() {
        Alert* alert = Alert::instance();
        if (!alert) return "";
        return alert->transform()->find(Alert::TEXT)->gameObject()->getComponent<engine::Text>()->text();
    }

    engine::World world;
    ui_test::UiDriver driver{world};
    NotingSound* sound = nullptr;
};
