/*
 * Builds the kick cameras under one rig object at the goal position, one for each row of a slot
 * table. For each row the pose is looked up, mirrored for a right-hand type and applied to a new
 * child object. That object then gets an engine camera and the gameplay component for its type.
 * The result is filed under the type's enum value, which is how assignTo later finds each camera
 * to hand to the scene builder.
 */
#include "kick/cam/GameplayCams.h"

#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kick/cam/CornorCam.h"
#include "kick/cam/ForwardCam.h"
#include "kick/cam/SideCam.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"

namespace {

constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};

struct Slot {
    CamType type;
    const char* name;
};

// A camera type without a row here keeps an empty byType entry. The order of rows sets only the
// order of creation, as storage goes by enum value.
constexpr Slot kSlots[] = {
    {CamType::FORWARD, "ForwardCam"},
    {CamType::LEFT_CORNOR, "LeftCornorCam"},
    {CamType::RIGHT_CORNOR, "RightCornorCam"},
    {CamType::LEFT_SIDE, "LeftSideCam"},
    {CamType::RIGHT_SIDE, "RightSideCam"},
    {CamType::LEFT_SIDE_CORNOR, "LeftSideCornorCam"},
    {CamType::RIGHT_SIDE_CORNOR, "RightSideCornorCam"},
    {CamType::LEFT_SIDE_PASS, "LeftSidePassCam"},
    {CamType::RIGHT_SIDE_PASS, "RightSidePassCam"},
};

// FORWARD also answers false, so a false result doesn't by itself mean a right-hand camera.
bool isLeft(CamType type) {
    return type == CamType::LEFT_CORNOR || type == CamType::LEFT_SIDE || type == CamType::LEFT_SIDE_CORNOR ||
           type == CamType::LEFT_SIDE_PASS;
}

bool isCorner(CamType type) {
    return type == CamType::LEFT_CORNOR || type == CamType::RIGHT_CORNOR ||
           type == CamType::LEFT_SIDE_CORNOR || type == CamType::RIGHT_SIDE_CORNOR;
}

// The left-hand camera of a kind's pair (the forward camera stands alone).
CamType leftOf(CamType type) {
    switch (type) {
        case CamType::RIGHT_CORNOR:
            return CamType::LEFT_CORNOR;
        case CamType::RIGHT_SIDE:
            return CamType::LEFT_SIDE;
        case CamType::RIGHT_SIDE_CORNOR:
            return CamType::LEFT_SIDE_CORNOR;
        case CamType::RIGHT_SIDE_PASS:
            return CamType::LEFT_SIDE_PASS;
        // Left-hand types and FORWARD map to themselves; gameplayCamPose takes that as the sign
        // that nothing needs mirroring.
        default:
            return type;
    }
}

// Poses of the forward camera and the left-hand cameras, in the rig's frame (origin on the goal line's
// centre, +z towards the goal). The side cameras' poses lie on their seeded swing, which moves a camera
// turned by r degrees to (-r, y, lerp(-63.5, -59.36, (r - 10) / 15)); the side-pass camera is turned by
// the 29.5 degrees its formations are laid out for.
GameplayCamPose leftPose(CamType type) {
    switch (type) {
        case CamType::LEFT_CORNOR:
            return {{-48, 31, -10}, {41, 86, 0}, 30};
        case CamType::LEFT_SIDE:
            // A swing of r = 17.5 gives (17.5 - 10) / 15 = 0.5, halfway from -63.5 to -59.36,
            // hence z = -61.43 and x = -17.5.
            return {{-17.5f, 14, -61.43f}, {16, 17.5f, 0}, 18};
        case CamType::LEFT_SIDE_CORNOR:
            return {{-44, 25, -10}, {44, 97, 0}, 42};
        case CamType::LEFT_SIDE_PASS:
            // Here r = 29.5 lies beyond the 10 to 25 degrees of the random swing: the fraction is
            // 1.3, which gives z of about -58.1.
            return {{-29.5f, 14, -58.1f}, {16, 29.5f, 0}, 18};
        default:
            return {{0, 30.5f, -118}, {16.25f, 0, 0}, 7};
    }
}

ACam* addCam(engine::GameObject& go, CamType type) {
    // FORWARD must be caught first: it is not a corner type, so it would otherwise fall through to
    // a plain SideCam.
    if (type == CamType::FORWARD) return go.addComponent<ForwardCam>();
    if (isCorner(type)) {
        auto* cam = go.addComponent<CornorCam>();
        cam->isLeftCam = isLeft(type);
        return cam;
    }
    auto* cam = go.addComponent<SideCam>();
    // SideCam takes the sign of its swing and of its turn after the scorer from this flag, so it
    // has to be set before init runs.
    cam->isLeftCam = isLeft(type);
    return cam;
}

}  // namespace

GameplayCamPose gameplayCamPose(CamType type) {
    GameplayCamPose pose = leftPose(leftOf(type));
    if (type != leftOf(type)) {
        // Mirroring across the plane x = 0 flips only x and the yaw; height, depth, pitch and
        // field of view stay. LEFT_CORNOR at (-48, 31, -10) with yaw 86 gives RIGHT_CORNOR at (48,
        // 31, -10) with yaw -86.
        pose.localPosition.x = -pose.localPosition.x;
        pose.localEulerAngles.y = -pose.localEulerAngles.y;
    }
    return pose;
}

void GameplayCams::assignTo(KickSceneInit& scene) const {
    scene.forwardCam = (*this)[CamType::FORWARD];
    scene.leftCornorCam = (*this)[CamType::LEFT_CORNOR];
    scene.rightCornorCam = (*this)[CamType::RIGHT_CORNOR];
    scene.leftSideCam = (*this)[CamType::LEFT_SIDE];
    scene.rightSideCam = (*this)[CamType::RIGHT_SIDE];
    scene.leftSideCornorCam = (*this)[CamType::LEFT_SIDE_CORNOR];
    scene.rightSideCornorCam = (*this)[CamType::RIGHT_SIDE_CORNOR];
    scene.leftSidePassCam = (*this)[CamType::LEFT_SIDE_PASS];
    scene.rightSidePassCam = (*this)[CamType::RIGHT_SIDE_PASS];
}

GameplayCams buildGameplayCams(engine::World& world) {
    GameplayCams cams;
    engine::GameObject* rig = world.createObject("GameplayCams");
    rig->transform()->setPosition(GameConfig::doorPos);
    for (const Slot& slot : kSlots) {
        const GameplayCamPose pose = gameplayCamPose(slot.type);
        engine::GameObject* go = world.createObject(slot.name);
        // Parented before the pose is set, so the local values are measured from the rig;
        // SideCam's swing later rewrites the same local values.
        go->transform()->setParent(rig->transform(), false);
        go->transform()->setLocalPosition(pose.localPosition);
        go->transform()->setLocalEulerAngles(pose.localEulerAngles);
        auto* camera = go->addComponent<engine::Camera>();
        camera->fieldOfView = pose.fieldOfView;
        camera->backgroundColor = kSky;
        go->addComponent<PostProcessLayer>();
        go->addComponent<QualityForFastAA>();  // the camera switches it with itself
        ACam* cam = addCam(*go, slot.type);
        cam->setEnabled(false);
        cams.byType[static_cast<std::size_t>(slot.type)] = cam;
    }
    return cams;
}
