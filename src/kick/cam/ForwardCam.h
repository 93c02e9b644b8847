#pragma once
#include "core/KickEnums.h"
#include "kick/cam/SideCam.h"

// The FORWARD camera: behind the ball, looking straight at the goal, moved across the pitch by the kick's
// forward-camera type. It never swings. A corner camera hands over to it when a team-mate brings the
// ball under control in the middle of the pitch.
class ForwardCam : public SideCam {
public:
    float camW = 0;  // width of the view's far edge on the ground, measured at creation

    void awake() override;
    void init() override;
    void initCamRotAndPos() override {}

    // Sets only the camera's x: MIDDLE on the goal, LEFT and RIGHT with the far edge's outer end 2 m
    // outside the far post.
    void setInitPosForX(ForwardCamType type);
    // Width of the view on the ground at depth z.
    float getCamWith(float z) const;
    // Measures the camera without choosing a new type.
    void baseInit() { SideCam::init(); }
};
