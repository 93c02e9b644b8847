/*
 * Runs the remote configuration loader against a loopback HTTP server and checks the values it
 * leaves behind. The fixture writes the address into the settings and puts a loader into the
 * world; stepping the world sends the request and takes in the answer. The values are read through
 * static functions, so they outlive the loader that fetched them and serve later ones. A
 * successful loader removes its object, while a failed one stays and leaves the values unset for
 * another loader to try.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDataFolder.h"
#include "WorldPump.h"
#include "career/RemoteConfigLoader.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "platform/SettingsStore.h"
#include "services/HttpService.h"
#include "support/LoopbackServer.h"

namespace {

using platform::test::LoopbackServer;

// Each entry is a case for the reader: of two fullAdRound values the first, 5, wins; the blanks
// around 6 are ignored; "yes" and the empty element count as present but read as 0; notOurs is not
// taken in. uaAwardRatio is left out to stand for an absent key.
constexpr const char* kConfig =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configs>\n  <fullAdRound>5</fullAdRound>\n"
    "  <fullAdRound>9</fullAdRound>\n  <admobFullAdInterval>30</admobFullAdInterval>\n"
    "  <admobFullAdRatio>35</admobFullAdRatio>\n  <helpTranslation>yes</helpTranslation>\n"
    "  <adMobReviveRound> 6 </adMobReviveRound>\n  <uaFullRatio></uaFullRatio>\n"
    "  <notOurs>1</notOurs>\n</Configs>\n";

class RemoteConfig : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        server_.serve("/remote_config.xml", "200 OK", "", kConfig);
    }

    // A loader in the scene whose address is that path of the loopback server, as the setting gives it.
    engine::GameObject* loader(const std::string& path, double timeout = 5) {
        // The setting is written before the component is added and the timeout set right after, so
        // both are in place before the loader's first frame.
        platform::SettingsStore::shared().setString(RemoteConfigLoader::URL_SETTING, server_.url(path));
        engine::GameObject* object = world_.createObject("RemoteConfigLoader");
        object->addComponent<RemoteConfigLoader>()->timeoutSeconds = timeout;
        return object;
    }
    // Frames until the loader's request has come back (or none was sent).
    bool answered() {
        // Before this frame no request is pending, and the wait below could take that for an
        // answer already received.
        world_.step();
        return pumpUntil(world_, [this] { return HttpService::http(world_).pending() == 0; });
    }

    // Members are destroyed in reverse order, so the world and its requests go before the server
    // they talk to.
    LoopbackServer server_;
    engine::World world_;
};

TEST_F(RemoteConfig, ADownloadFillsTheValuesOnceForTheRun) {
    EXPECT_FALSE(RemoteConfigLoader::haveValue("fullAdRound"));
    EXPECT_EQ(RemoteConfigLoader::getIntValue("fullAdRound"), 0);
    EXPECT_EQ(RemoteConfigLoader::intOr(RemoteConfigLoader::FULL_AD_ROUND, 3), 3);
    // The reference turns false once the object is destroyed, which is how the test sees the
    // loader remove itself.
    engine::Ref<engine::GameObject> first = loader("/remote_config.xml");
    ASSERT_TRUE(pumpUntil(world_, [] { return RemoteConfigLoader::loaded(); }));

    EXPECT_EQ(RemoteConfigLoader::getIntValue("fullAdRound"), 5);
    EXPECT_EQ(RemoteConfigLoader::getIntValue("admobFullAdInterval"), 30);
    EXPECT_FLOAT_EQ(RemoteConfigLoader::getRatio("admobFullAdRatio"), 0.35f);
    EXPECT_EQ(RemoteConfigLoader::getIntValue("adMobReviveRound"), 6);
    EXPECT_TRUE(RemoteConfigLoader::haveValue("helpTranslation"));
    EXPECT_EQ(RemoteConfigLoader::getIntValue("helpTranslation"), 0);
    EXPECT_TRUE(RemoteConfigLoader::haveValue("uaFullRatio"));
    EXPECT_FLOAT_EQ(RemoteConfigLoader::getRatio("uaFullRatio"), 0);
    EXPECT_FALSE(RemoteConfigLoader::haveValue("uaAwardRatio"));
    EXPECT_FALSE(RemoteConfigLoader::haveValue("notOurs"));
    // A reader's default stands in only for a key the file lacks, never for one it could not read.
    EXPECT_EQ(RemoteConfigLoader::intOr(RemoteConfigLoader::FULL_AD_ROUND, 3), 5);
    EXPECT_EQ(RemoteConfigLoader::intOr(RemoteConfigLoader::HELP_TRANSLATION, 1), 0);
    EXPECT_FLOAT_EQ(RemoteConfigLoader::ratioOr(RemoteConfigLoader::UA_FULL_RATIO, 0.5f), 0);
    EXPECT_FLOAT_EQ(RemoteConfigLoader::ratioOr(RemoteConfigLoader::UA_AWARD_RATIO, 0.5f), 0.5f);
    // The removal needs one more frame after the values have arrived.
    world_.step();
    EXPECT_FALSE(first);

    ASSERT_EQ(server_.targets().size(), 1u);
    const std::string target = server_.targets()[0];
    const std::string prefix = "/remote_config.xml?ran=";
    // A find from the back limited to position 0 is a test for the prefix. What follows it must be
    // digits only, with a value below 99999999.
    ASSERT_EQ(target.rfind(prefix, 0), 0u) << target;
    EXPECT_EQ(target.find_first_not_of("0123456789", prefix.size()), std::string::npos) << target;
    EXPECT_LT(std::stoll(target.substr(prefix.size())), 99999999);

    // A later scene's loader removes itself without asking again.
    engine::Ref<engine::GameObject> second = loader("/remote_config.xml");
    world_.runFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(server_.targets().size(), 1u);
}

TEST_F(RemoteConfig, AFailedDownloadLeavesTheDefaultsAndTheNextLoaderTriesAgain) {
    server_.serve("/other.xml", "200 OK", "", "<Config><fullAdRound>3</fullAdRound></Config>");
    server_.serve("/error.xml", "500 Internal Server Error", "", kConfig);
    server_.serve("/moved.xml", "204 No Content", "", "");
    struct Case {
        const char* what;
        const char* path;
        double timeout;
    };
    // The rows fail at different points: the error answer carries a good configuration, so its
    // status alone must reject it, and "Config" in place of "Configs" fails although the element
    // inside is a known one.
    const Case cases[] = {
        {"no such file", "/missing", 5},
        {"a server error with a configuration body", "/error.xml", 5},
        {"another top element", "/other.xml", 5},
        {"an empty answer", "/moved.xml", 5},
        {"no answer in time", "/silent", 0.3},
    };
    for (const Case& c : cases) {
        engine::Ref<engine::GameObject> object = loader(c.path, c.timeout);
        ASSERT_TRUE(answered()) << c.what;
        // One more frame lets the loader act on the outcome before its values are checked.
        world_.step();
        EXPECT_FALSE(RemoteConfigLoader::loaded()) << c.what;
        EXPECT_FALSE(RemoteConfigLoader::haveValue("fullAdRound")) << c.what;
        EXPECT_TRUE(object) << c.what << ": a failed loader stays";
    }
    const std::size_t asked = server_.targets().size();
    loader("/remote_config.xml");
    ASSERT_TRUE(pumpUntil(world_, [] { return RemoteConfigLoader::loaded(); }));
    // Exactly one new request: the five failed loaders are still in the world and must not ask
    // again.
    EXPECT_EQ(server_.targets().size(), asked + 1);
    EXPECT_EQ(RemoteConfigLoader::getIntValue("fullAdRound"), 5);
    // Each try is an analytics event.
    const std::string events = platform::test::readFile(file("/analytics.log"));
    // The names are passed with their quotation marks, so a longer event name that contains one of
    // them is not counted.
    auto count = [&events](const std::string& name) {
        int n = 0;
        for (std::size_t at = events.find(name); at != std::string::npos; at = events.find(name, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\"LOAD_REMOTE_CONFIG_FAIL\""), 5);
    EXPECT_EQ(count("\"LOAD_REMOTE_CONFIG_OK\""), 1);
}

TEST_F(RemoteConfig, TheAddressIsASettingWithAPlaceholderDefault) {
    // The component is added directly, since loader() would write the setting and hide the
    // default.
    auto* component = world_.createObject("RemoteConfigLoader")->addComponent<RemoteConfigLoader>();
    EXPECT_EQ(component->url, RemoteConfigLoader::DEFAULT_URL);
}

}  // namespace
