#pragma once
#include <string>

#include "engine/math/Vector3.h"

// The game's fixed numbers: goal geometry, pitch measures, the economy's limits and cool-downs, switches.
// Only the frame rate (developer panel) and the debug switch change at run time; reset() restores them.
class GameConfig {
public:
    static inline int FRAME_RATE = 60;
    static constexpr engine::Vector3 doorPos{0, 0, 40};  // centre of the goal line
    static constexpr float doorWidth = 7.5f;
    static constexpr float doorHeight = 2.7f;
    static constexpr bool useDynamicShadow = false;
    static constexpr bool autoPlay = false;
    // Switched on in developer mode (the more page's hidden switch).
    static inline bool debugOn = false;

    static constexpr const char* DEFAULT_PLAYER_NAME = "Hunter";
    static constexpr int TOTAL_ENERGY = 12;
    static constexpr int TALENT_PLUS_ENERGY = 8;
    static constexpr int ENERGY_RECOVER_SECONDS = 300;
    static constexpr int NO_ENERGY_LIMIT_TIME = 86400;
    static constexpr int DAILY_AWARD_CD_SECONDS = 86400;
    static constexpr int EVENT_REFRESH_TIME = 43200;
    static constexpr int EVENTS_REFRESH_MATCHS = 10;
    static constexpr int MAX_SKILL_LEVEL = 100;
    static constexpr int START_SKILL_POINTS = 5;
    static constexpr int MAX_STAR_POINTS = 6000;
    static constexpr int JOIN_NATION_STAR = 6;
    static constexpr int COIN_KICK_COINS = 25;
    static constexpr int COIN_KICK_INTERVAL_ROUNDS = 8;
    static constexpr int ADS_AWARD_COINS = 20;
    static constexpr int ADS_AWARD_STAR_POINTS = 25;
    static constexpr float AWARD_AD_INTERVAL_SEC = 1800;
    static constexpr int TOTAL_KITS = 30;
    static constexpr int TOTAL_HAIRS = 11;
    static constexpr int TOTAL_BEARD = 14;
    static constexpr int maxAge = 55;
    static constexpr float freekickRunDis = 3.5f;
    static constexpr float freeKickCopRunDis = 2.0f;
    static constexpr float keeperToDoorDis = 1.25f;
    static constexpr float pitchWidth = 48.88f;
    static constexpr float pitchHeight = 1000;
    static constexpr float playerToBallMinDis = 10;
    static constexpr float teamMateToBallMinDis = 10;
    static constexpr float wallToBallDis = 7.25f;
    static constexpr float penaltyDis = 11;
    static constexpr float doorOffset = 3;
    static constexpr float doorToPitchMinDis = 2;
    static constexpr float dribbleDis = 5;
    static constexpr float enemeyAcceptBallMaxVel = 13.5f;
    static constexpr float gravity = -9.81f;
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr bool AUTO_SHOOT = false;
    static constexpr bool useUnSafeArea = false;
    static constexpr bool ALLOW_DEBUG = false;
    static constexpr bool IS_DEBUG = false;

    // Store pages: settings of this build, opened by the rating prompt and the share text.
    static constexpr const char* APP_ID = "com.example.strikercareer";
    static constexpr const char* RATE_IOS_URL = "https://apps.example.com/striker-career";
    static constexpr const char* APP_STORE_URL = RATE_IOS_URL;
    static std::string GOOGLE_STORE_URL() {
        return std::string("https://play.example.com/store/apps/details?id=") + APP_ID;
    }
    // The desktop build is not iOS.
    static std::string CURRENT_STORE_URL() { return GOOGLE_STORE_URL(); }

    static void reset() {
        FRAME_RATE = 60;
        debugOn = false;
    }
};
