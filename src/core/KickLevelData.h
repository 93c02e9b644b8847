#pragma once
#include <vector>

#include "core/KickEnums.h"
#include "engine/math/Vector3.h"

// One kick's situation. Positions are ratios of the gameplay camera's view of the pitch:
// x from -1 (left edge) to +1 (right edge), z from 0 (goal line) to 1 (near edge), y ignored.
struct KickLevelData {
    int level = 0;
    bool haveKeeper = false;
    bool useModel = false;
    engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};
    int playerWallNum = 0;  // -1 lets the set-up choose
    CamType camType = CamType::FORWARD;
    bool useRandomSideCam = false;
    ForwardCamType forwardCamType = ForwardCamType::MIDDLE;
    float keeperDis = 3.0f;
    int groundID = 1;
    ShootType shootType = ShootType::FREE_KICK;
    KickType kickType = KickType::CORNOR;
    int tuto = 0;
    bool canHaveBullEye = true;
    std::vector<engine::Vector3> enemeys;
    std::vector<engine::Vector3> friends;

    bool isCornorCam() const {
        return camType == CamType::LEFT_CORNOR || camType == CamType::RIGHT_CORNOR ||
               camType == CamType::LEFT_SIDE_CORNOR || camType == CamType::RIGHT_SIDE_CORNOR;
    }
    bool isSideCam() const { return camType == CamType::LEFT_SIDE || camType == CamType::RIGHT_SIDE; }
    bool isNormal() const { return kickType == KickType::NORMAL; }
    bool isCornor() const { return kickType == KickType::CORNOR; }
    bool isSideLine() const { return kickType == KickType::SIDELINE; }
    bool isFreeKick() const { return kickType == KickType::FREEKICK; }
    bool isPenalty() const { return kickType == KickType::PENALTY; }
    bool isPass() const { return kickType == KickType::PASS; }
    bool isDribble() const { return kickType == KickType::DRIBBLE; }
    bool isFreeKickCop() const { return kickType == KickType::FREEKICKCOP; }
    bool isFreeKickOrCopFreeKick() const { return isFreeKick() || isFreeKickCop(); }
    bool isFreeKickPass() const { return kickType == KickType::SIDEPASS; }
    bool is1v1() const { return kickType == KickType::ONEONONE; }
    bool is1v1Pass() const { return kickType == KickType::ONEONONEPASS; }
    bool isChipShot() const { return kickType == KickType::CHIPSHOT; }
    // The ball starts at rest at the kicker.
    bool isBallStatic() const { return shootType == ShootType::FREE_KICK; }
};
