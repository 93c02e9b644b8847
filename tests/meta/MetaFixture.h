#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "career/RemoteConfigLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "services/HttpService.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

// A world at 60 frames a second with its own data folder and settings store, and no remote configuration
// until remote() downloads one from a loopback server.
class MetaTest : public ::testing::Test {
protected:
    void SetUp() override { platform::DataFolder::setRoot(dir.path()); }

    platform::SettingsStore& store() { return platform::SettingsStore::shared(); }

    // The remote configuration of this run holds exactly these keys.
    void remote(const std::map<std::string, std::string>& keys) {
        ::setenv("no_proxy", "127.0.0.1", 1);
        std::string xml = "<Configs>";
        for (const auto& [k, v] : keys)
            xml += "<" + k + ">" + v + "</" + k + ">";
        server.serve("/conf.xml", "200 OK", "", xml + "</Configs>");
        store().setString(RemoteConfigLoader::URL_SETTING, server.url("/conf.xml"));
        RemoteConfigLoader::reset();
        world.createObject("RemoteConfigLoader")->addComponent<RemoteConfigLoader>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!RemoteConfigLoader::loaded() && std::chrono::steady_clock::now() < deadline) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(RemoteConfigLoader::loaded());
    }

    // Frames until `seconds` more of game time have passed, ten times as fast as play.
    void runFor(double seconds) {
        engine::Time::setTimeScale(10);
        const double end = world.timeState().time + seconds;
        while (world.timeState().time < end - 1e-6)
            world.step();
        engine::Time::setTimeScale(1);
    }

    // Game seconds until the condition holds (checked after each frame, ten times as fast as play); -1
    // when it does not within `limit`.
    double timeUntil(const std::function<bool()>& condition, double limit = 3000) {
        engine::Time::setTimeScale(10);
        const double start = world.timeState().time;
        double took = -1;
        while (world.timeState().time - start < limit) {
            world.step();
            if (condition()) {
                took = world.timeState().time - start;
                break;
            }
        }
        engine::Time::setTimeScale(1);
        return took;
    }

    platform::test::TempDir dir;
    platform::test::LoopbackServer server;
    engine::World world;
};
