#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/KickEnums.h"
#include "engine/math/Vector3.h"

class Randomor;

// The geometry of the kicker's set-ups: where a scripted pass comes from, where the run-up starts, the
// free kicker's spot and the small tables of the tackles and turns. Directions are flat.
namespace SetUpRules {

// count directions: base turned about the vertical by lerp(from, to, i / (count - 1)) degrees.
std::vector<engine::Vector3> fan(engine::Vector3 base, float from, float to, int count);

// The free candidates (keep), or all when none is free; one of them drawn from rng's integer range.
engine::Vector3 pickFree(const std::vector<engine::Vector3>& candidates,
                         const std::function<bool(engine::Vector3)>& keep, Randomor& rng);

// The 16 directions a pass to a standing kicker may come from, around G (ball to goal) and away from the
// ball's side of the camera frame.
std::vector<engine::Vector3> waitPassFan(engine::Vector3 G, float levelBallX);
// The 11 of a pass the kicker runs onto.
std::vector<engine::Vector3> runPassFan(engine::Vector3 G, float levelBallX);
// The 13 starts of the dribble kick's run, behind the ball on its side of the goal.
std::vector<engine::Vector3> dribbleStartFan(float ballX);

// Seen from the ball, the sector of angles atan2(dz, dx) in radians between the posts widened by 20
// degrees a side, and then to minAngle at least.
struct Sector {
    float min = 0;
    float max = 0;
    bool contains(float a) const { return a >= min && a <= max; }
};
Sector passSector(engine::Vector3 ball, engine::Vector3 leftPost, engine::Vector3 rightPost, float minAngle);
float angleFromBall(engine::Vector3 ball, engine::Vector3 p);

// The run-up of the kicker who runs onto a pass: the direction from his target at the ball to his start.
// draws: the draws in order as the run-up takes them (only those it needs).
struct RunUp {
    engine::Vector3 dir{0.0f, 0.0f, -1.0f};
    engine::Vector3 target{0.0f, 0.0f, 0.0f};
    engine::Vector3 start{0.0f, 0.0f, 0.0f};
};
RunUp runUp(engine::Vector3 ball, engine::Vector3 body, bool useHead, bool useSideShoot, float passDirX,
            float levelBallX, float runDis, Randomor& rng);

// The dribble kick's run: where the runner meets the ball and where he starts, 4 m behind it.
struct DribbleRun {
    engine::Vector3 target{0.0f, 0.0f, 0.0f};
    engine::Vector3 start{0.0f, 0.0f, 0.0f};
    engine::Vector3 dir{0.0f, 0.0f, -1.0f};
};
DribbleRun dribbleRun(engine::Vector3 ball, engine::Vector3 dir, float runDis);

// The free kicker's spot 3.5 m from the ball along shootDir turned by rotY degrees; kept 0.3 m inside
// the view of a forward or side camera (minX, maxX at the spot's depth), or at most 2 m beyond the goal
// line with the others.
engine::Vector3 freeKickSpot(engine::Vector3 ball, engine::Vector3 shootDir, float rotY, bool viewCam,
                             const std::function<float(float)>& minX,
                             const std::function<float(float)>& maxX);
// The run-up swings 40 degrees for a curled shot.
float freeKickRotY(bool curve, float touchX);

// The standing tackle's animation, or none: y the flat offset to the meeting point, R the right after
// turning to the ball, band its touch band, ballToRight the ball travelling to his right.
struct StandTackle {
    std::string name;
    bool faceMeetingPoint = false;  // "TacleBallTall" turns to the point
};
std::optional<StandTackle> standTackle(engine::Vector3 y, float height, engine::Vector3 R, TouchPoint band,
                                       bool ballToRight);

// The slide by the height of its target; ballOnRight picks the leg nearer the ball.
std::string slideTackle(float targetHeight, bool ballOnRight);
// One frame of the slide's braking: speed and deceleration after it, never NaN nor below 0.
void slideBrake(float& spd, float& dccSpd, float deltaTime);

std::string turnBack(engine::Vector3 R, engine::Vector3 toBall);

}  // namespace SetUpRules
