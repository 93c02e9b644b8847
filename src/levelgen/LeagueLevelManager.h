#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/KickLevelData.h"
#include "levelgen/LevelDataCondition.h"

// The kicks of career matches (league, cup, test and event matches) and the forced kinds of training:
// the scripted opening kicks of a new career, the kind under per-match caps, the camera rotation, then
// the set-up and formation of the kind.
class LeagueLevelManager {
public:
    static constexpr std::array<CamType, 4> camTypes = {CamType::FORWARD, CamType::LEFT_SIDE,
                                                        CamType::FORWARD, CamType::RIGHT_SIDE};
    static constexpr std::array<ForwardCamType, 3> forwardCamTypes = {
        ForwardCamType::LEFT, ForwardCamType::MIDDLE, ForwardCamType::RIGHT};
    static inline const std::vector<ShootType> shootTypesNoFreeKick = {
        ShootType::DRIBBLE, ShootType::WAIT_BALL_TO_SHOOT, ShootType::RUN_TO_BALL_TO_ACCEPT,
        ShootType::ACCEPET_BALL};
    static inline const std::vector<ShootType> shootTypesNoVollyAndFreeKick = {
        ShootType::DRIBBLE, ShootType::RUN_TO_BALL_TO_ACCEPT, ShootType::ACCEPET_BALL};
    static inline const std::vector<ShootType> shootTypesNoVolly = {
        ShootType::DRIBBLE, ShootType::RUN_TO_BALL_TO_ACCEPT, ShootType::ACCEPET_BALL, ShootType::FREE_KICK};

    // The camera rotation goes on from match to match; only tests and a new run start it again.
    static inline int lastCamTypeDex = 0;
    // The list the last generation drew its kind from.
    static inline std::vector<KickType> kickTypes;

    // The current kick, built on first use after a reset.
    static KickLevelData* getData();
    // Always a new kick, with no scripted level.
    static KickLevelData* getData(LevelDataCondition& condition);
    static void generate(LevelDataCondition& condition);
    static void reset() { data.reset(); }
    static void resetStatics();

    static void setDataForNormal(KickLevelData& d);
    static void setDataForFreeKick(KickLevelData& d);
    static void setDataForFreeKickCop(KickLevelData& d) { setDataForFreeKick(d); }
    static void setDataForPenalty(KickLevelData& d);
    static void setDataForConorOrSideLine(KickLevelData& d, bool isCornor);
    static void setDataForPass(KickLevelData& d);
    static void setDataForSidePass(KickLevelData& d);
    static void setDataForOneOnOne(KickLevelData& d);
    static void setDataForOneOnOnePass(KickLevelData& d);
    static void setDataForChipShot(KickLevelData& d);

private:
    static inline std::optional<KickLevelData> data;

    // A copy of the scripted opening kick due now, if any.
    static std::optional<KickLevelData> scriptedOpeningKick();
    static KickType drawKickType(LevelDataCondition& condition);
    static void chooseCamera(KickLevelData& d);
    static void runSetUp(KickLevelData& d);
};
