#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/Http.h"

// The few values that tune the ads and one screen, fetched from an XML file on the web once per run.
// A loader is placed in a scene; it fetches when it starts unless an earlier one succeeded, and removes
// itself after a success. After a failure it stays, and the next loader to start tries again. Readers
// bring their own defaults, so without a connection the game runs on them.
//
// The address is the setting URL_SETTING (default DEFAULT_URL, which answers nothing). Only an answer
// with status 200 whose top element is `Configs` counts as a success.
class RemoteConfigLoader : public engine::Component {
public:
    static constexpr const char* URL_SETTING = "remoteConfigUrl";
    static constexpr const char* DEFAULT_URL = "https://example.invalid/remote_config.xml";
    static constexpr std::size_t MAX_BYTES = 256u << 10;
    // The keys taken from the file, in the order they are looked up.
    static constexpr std::array<const char*, 15> KEYS = {"useCB",
                                                         "admobFullAdInterval",
                                                         "admobAwardAdInterval",
                                                         "adMobReviveRound",
                                                         "admobFullAdRatio",
                                                         "admobAwardAdRatio",
                                                         "fullAdRound",
                                                         "helpTranslation",
                                                         "admobFullAdsMaxShownNum",
                                                         "admobAwardAdsMaxShownNum",
                                                         "uaRatio",
                                                         "uaFullRatio",
                                                         "uaAwardRatio",
                                                         "enableAdmobAndroid",
                                                         "enableAdmobIOS"};

    std::string url;  // read from the setting when the loader wakes
    double timeoutSeconds = 30;

    // A download of this run has succeeded.
    static bool loaded();
    static bool haveValue(std::string_view key);
    // 0 when the key is absent or its text is not a whole number.
    static int getIntValue(std::string_view key);
    // getIntValue / 100.
    static float getRatio(std::string_view key);
    // Forgets the downloaded values, as at the start of a run (tests).
    static void reset();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onAnswer(const std::string& address, const platform::HttpResponse& response);

    platform::Http::RequestId request_ = 0;
};
