/*
 * Poses and measures the one camera a kick names, lets it place a shared ball object, and converts
 * ratios through that camera. Call frame before reading positions, since each call replaces the
 * camera and ball of the last.
 */
#include "SheetCams.h"

#include "core/ACam.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "levelgen/LevelDataGenerator.h"

SheetCams::SheetCams() : world_(std::make_unique<engine::World>()), cams_(buildGameplayCams(*world_)) {
    ballObject_ = world_->createObject("Ball");
}

SheetCams::~SheetCams() = default;

void SheetCams::frame(const KickLevelData& kick) {
    // The cameras read the kick's level data where the kick scene keeps it: the league's current kick.
    const KickGameMode mode = KickSession::mode;
    // The mode is put back at the end, but the level data written next stays overwritten.
    KickSession::mode = KickGameMode::LEAGUE;
    *LevelDataGenerator::data() = kick;
    cam_ = cams_[kick.camType];
    const GameplayCamPose pose = gameplayCamPose(kick.camType);
    cam_->transform()->setLocalPosition(pose.localPosition);
    cam_->transform()->setLocalEulerAngles(pose.localEulerAngles);
    cam_->init();
    cam_->putBall(nullptr, ballObject_);
    ball_ = ballObject_->transform()->position();
    ball_.y = 0;
    KickSession::mode = mode;
}

engine::Vector3 SheetCams::ratioToPitch(engine::Vector3 ratio) const {
    // Before the first frame there is no camera, and any ratio gives zero.
    return cam_ ? cam_->ratioToWorldPos(ratio) : engine::Vector3::zero;
}
