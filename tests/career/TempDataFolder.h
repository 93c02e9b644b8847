#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "career/CreateLeagueSession.h"
#include "career/GMTTimer.h"
#include "career/K4RGlobalCookie.h"
#include "career/RemoteConfigLoader.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "support/TestSupport.h"

// A fresh data folder with its own settings store.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setRoot(dir_.path());
        keepTimeServersOffline();
    }

    // The full path of a file under the data folder ("/leaguedata/NEW_DATA2").
    std::string file(std::string_view relative) const { return platform::DataFolder::path(relative); }
    // Closes the settings store, as a restart would; the next use opens it again from disk.
    static void reopenSettings() { platform::SettingsStore::resetShared(); }

    platform::test::TempDir dir_;

private:
    // The start-up scene places the server clock: in a test it asks a port that refuses at once, so no
    // run reaches the network or depends on what a public server answers.
    static void keepTimeServersOffline() {
        for (const char* key : GMTTimer::URL_SETTINGS)
            platform::SettingsStore::shared().setString(key, "http://127.0.0.1:9/");
    }
};
