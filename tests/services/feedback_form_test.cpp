/*
 * Sends feedback over real HTTP to a server on the loopback interface, then compares three
 * results: the request that arrived, the outcome given to the callback and the line in the
 * analytics log. The form reads its address from the settings, so that is stored before the form
 * is created. The reply comes in while frames run, so the tests step the world with short sleeps
 * until the form object has removed itself.
 */
#include "services/SendToGoogleForm.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "services/AM.h"
#include "services/HttpService.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace {

using platform::test::LoopbackServer;

class FeedbackForm : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        platform::DataFolder::setRoot(dir.path());
        server.serve("/form", "200 OK", "", "thanks");
        server.serve("/broken", "500 Internal Server Error", "", "oops");
    }

    // Posts through the address at that path of the loopback server and runs frames until the form
    // object is gone; the outcome its sender was told, if any.
    std::optional<bool> send(const std::string& path, const std::string& email, const std::string& msg) {
        platform::SettingsStore::shared().setString(SendToGoogleForm::URL_SETTING, server.url(path));
        std::optional<bool> outcome;
        SendToGoogleForm::create("device-1", email, msg, [&outcome](bool sent) { outcome = sent; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The sleep gives the request real time to finish, since stepping alone would spin through
        // frames. The deadline bounds the wait if the form never goes.
        do {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (world.find("SendToGoogleForm") && std::chrono::steady_clock::now() < deadline);
        // Still empty if no answer came in time, which equals neither true nor false, so a timeout
        // fails the caller's comparison.
        return outcome;
    }
    // Reads the file afresh on each call, so call it after the events of interest.
    std::string events() const {
        return platform::test::readFile(platform::DataFolder::path("/analytics.log"));
    }

    platform::test::TempDir dir;
    LoopbackServer server;
    engine::World world;
};

TEST_F(FeedbackForm, TheMessageIsPostedAsAnEncodedFormAndItsOutcomeReported) {
    // The text holds the characters that would break a form body: & separates fields, = ends a
    // name, % starts an escape, and the line break becomes %0A.
    EXPECT_EQ(send("/form", "", "Keeper too good & unfair = 100%\nfix it"), std::optional<bool>(true));
    ASSERT_EQ(server.targets(), std::vector<std::string>{"/form"});
    // An empty e-mail is still a field; every value is encoded, so no text can add or change one.
    EXPECT_EQ(server.bodies().back(),
              "entry.671466414=device-1&entry.518119313=&entry.2017386668="
              "Keeper%20too%20good%20%26%20unfair%20%3D%20100%25%0Afix%20it");
    EXPECT_NE(events().find("\"SentFeedback_Success\""), std::string::npos);
}

TEST_F(FeedbackForm, ANetworkOrServerFailureIsReportedAndTheFormRemovesItself) {
    // A reply did arrive here, but status 500 still counts as not sent.
    EXPECT_EQ(send("/broken", "", "hello"), std::optional<bool>(false));
    platform::SettingsStore::shared().setString(SendToGoogleForm::URL_SETTING, "http://127.0.0.1:1/closed");
    std::optional<bool> outcome;
    // Created directly because send() would overwrite the address with one of the loopback
    // server's.
    SendToGoogleForm::create("device-1", "", "hello", [&outcome](bool sent) { outcome = sent; });
    for (int i = 0; i < 2000 && world.find("SendToGoogleForm"); ++i) {
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(outcome, std::optional<bool>(false));
    EXPECT_FALSE(world.find("SendToGoogleForm"));
    const std::string log = events();
    EXPECT_EQ(log.find("\"SentFeedback_Success\""), std::string::npos);
    // The first and last match differ only if there are at least two; a single entry, or none,
    // makes both positions equal.
    EXPECT_NE(log.find("\"SentFeedback_Fail\""), log.rfind("\"SentFeedback_Fail\""));  // twice
}

TEST_F(FeedbackForm, TheAddressIsASettingWithAPlaceholderDefault) {
    auto* form = world.createObject("SendToGoogleForm")->addComponent<SendToGoogleForm>();
    EXPECT_EQ(form->BASE_URL, SendToGoogleForm::DEFAULT_URL);
}

TEST_F(FeedbackForm, AnalyticsEventsCarryTheirValue) {
    AM::instance().logEvent("tuto_start");
    AM::instance().logEvent("revive_5", 2);
    AM::instance().logEvent("contract_result", true);
    // The value keeps its type in the log: none is written as null, a number without quotes, and a
    // bool as true rather than 1.
    const std::string log = events();
    EXPECT_NE(log.find(R"("event":"tuto_start","param1":null})"), std::string::npos);
    EXPECT_NE(log.find(R"("event":"revive_5","param1":2})"), std::string::npos);
    EXPECT_NE(log.find(R"("event":"contract_result","param1":true})"), std::string::npos);
}

}  // namespace
