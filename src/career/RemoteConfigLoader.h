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
    // The keys of the file, by their readers' names.
    static constexpr const char* USE_CB = "useCB";
    static constexpr const char* ADMOB_FULL_AD_INTERVAL = "admobFullAdInterval";
    static constexpr const char* ADMOB_AWARD_AD_INTERVAL = "admobAwardAdInterval";
    static constexpr const char* ADMOB_REVIVE_ROUND = "adMobReviveRound";
    static constexpr const char* ADMOB_FULL_AD_RATIO = "admobFullAdRatio";
    static constexpr const char* ADMOB_AWARD_AD_RATIO = "admobAwardAdRatio";
    static constexpr const char* FULL_AD_ROUND = "fullAdRound";
    static constexpr const char* HELP_TRANSLATION = "helpTranslation";
    static constexpr const char* ADMOB_FULL_ADS_MAX_SHOWN_NUM = "admobFullAdsMaxShownNum";
    static constexpr const char* ADMOB_AWARD_ADS_MAX_SHOWN_NUM = "admobAwardAdsMaxShownNum";
    static constexpr const char* UA_RATIO = "uaRatio";
    static constexpr const char* UA_FULL_RATIO = "uaFullRatio";
    static constexpr const char* UA_AWARD_RATIO = "uaAwardRatio";
    static constexpr const char* ENABLE_ADMOB_ANDROID = "enableAdmobAndroid";
    static constexpr const char* ENABLE_ADMOB_IOS = "enableAdmobIOS";
    // The keys taken from the file, in the order they are looked up.
    static constexpr std::array<const char*, 15> KEYS = {USE_CB,
                                                         ADMOB_FULL_AD_INTERVAL,
                                                         ADMOB_AWARD_AD_INTERVAL,
                                                         ADMOB_REVIVE_ROUND,
                                                         ADMOB_FULL_AD_RATIO,
                                                         ADMOB_AWARD_AD_RATIO,
                                                         FULL_AD_ROUND,
                                                         HELP_TRANSLATION,
                                                         ADMOB_FULL_ADS_MAX_SHOWN_NUM,
                                                         ADMOB_AWARD_ADS_MAX_SHOWN_NUM,
                                                         UA_RATIO,
                                                         UA_FULL_RATIO,
                                                         UA_AWARD_RATIO,
                                                         ENABLE_ADMOB_ANDROID,
                                                         ENABLE_ADMOB_IOS};

    std::string url;  // read from the setting when the loader wakes
    double timeoutSeconds = 30;

    // A download of this run has succeeded.
    static bool loaded();
    static bool haveValue(std::string_view key);
    // 0 when the key is absent or its text is not a whole number.
    static int getIntValue(std::string_view key);
    // getIntValue / 100.
    static float getRatio(std::string_view key);
    // The reader's value: the file's when it has the key (read as above), else the reader's default.
    static int intOr(std::string_view key, int absent);
    static float ratioOr(std::string_view key, float absent);
    // Forgets the downloaded values, as at the start of a run (tests).
    static void reset();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onAnswer(const std::string& address, const platform::HttpResponse& response);

    platform::Http::RequestId request_ = 0;
};
