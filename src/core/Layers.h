#pragma once
#include <string_view>

// Physics layer names as the scene assets spell them.
struct Layers {
    static constexpr const char* GROUND = "ground";
    static constexpr const char* POST_TRIGGER = "postTrigger";
    static constexpr const char* KEEPER = "keeper";
    static constexpr const char* ONLY_COLLIDE_GROUND = "onlyCollideGround";
    static constexpr const char* ONLY_COLLIDE_BALL = "onlyCollideBall";
    static constexpr const char* ONLY_COLLIDE_GROUND_AND_BALL = "onlyCollideGroundAndBall";
    static constexpr const char* DOOR_DANGER_TRIGGER = "doorDangerTrigger";
    static constexpr const char* GOAL_TRIGGER = "goalZone";
    static constexpr const char* BOUNDARY = "boundary";
    static constexpr const char* ENEMEY = "enemey";
    static constexpr const char* FRIEND = "friend";
    static constexpr const char* BALL_TRIGGER = "ballTrigger";
    static constexpr const char* BALL = "ball";
    static constexpr const char* INTERACT_2D = "interact2D";
    // Query-only: the magnified ball of the touch-ball panel, hit by the tap's ray and by nothing else.
    static constexpr const char* TOUCH_BALL_PANEL = "TouchBallPanel";
    static constexpr const char* UI = "UI";

    // The layer's number, not a mask. The physics world is asked once per name. An unknown name is
    // logged as an error and reads as the default layer 0: a -1 would later be shifted into garbage.
    static int getLayerMask(std::string_view name);
    // 1 shifted by the layer's number; 0 (no layer) for an unknown name, so a query on it hits nothing.
    static int maskOf(std::string_view name);
    // The start-up check: logs every layer name above that the physics world does not know.
    static bool checkAll();
    static void clearCache();
};
