#pragma once
#include <functional>
#include <optional>

#include "controls/Cone.h"
#include "controls/DragArrow.h"
#include "controls/DragBallRestrainLine.h"
#include "controls/DragHintEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

// The first gesture of the player's shot: drag back from the ball like a catapult and release. The
// direction is opposite to the finger's movement on the ground, the power the drag's length over
// maxDragDis. A release inside the dead zone, a quick flick short of full power and a release outside
// the goal sector are refused; the player may drag again.
class DragBallDirtection : public engine::Component {
public:
    using CallBack = std::function<void(engine::Vector3 shootDir, float powerPercent)>;

    static constexpr const char* TEMPLATE = "prefabs/DragBallDirtection";
    static constexpr float FLICK_TIME = 0.2f;    // s: a release sooner than this is a flick
    static constexpr float FLICK_POWER = 0.98f;  // the power that lets a flick through
    static constexpr float ARROW_LIFT = 0.05f;   // m above the ball
    static constexpr float CORNOR_DRAG = 1.2f;   // full-power drag with a corner camera, times

    // The goal sector as ground angles from the ball (atan2 of z over x), radians.
    struct Sector {
        float minRadian = 0;
        float maxRadian = 0;
    };

    float maxDragDis = 0;  // m on the ground for full power, measured when the component starts
    float minDragPercent = 0.1f;
    float powerPercent = 0;
    bool restrainToShootDir = false;
    float extra = 20;                                        // degrees beyond each post
    float _minRestrainAngle = 100 * engine::Mathf::Deg2Rad;  // the narrowest sector, radians
    CallBack callBack;
    engine::Ref<DragArrow> da;
    engine::Ref<DragBallRestrainLine> _restrainLine;
    engine::Ref<Cone> cone;
    engine::Ref<DragHintEffect> hint;

    static DragBallDirtection* instance() { return _instance.get(); }
    // The existing input, unchanged (its callback is kept), or a new one with this callback.
    static DragBallDirtection* create(CallBack callBack);

    // From the left post plus extra down to the right post minus extra, widened evenly to at least
    // minRestrainRadian.
    static Sector sector(engine::Vector3 ball, engine::Vector3 leftPost, engine::Vector3 rightPost,
                         float extraDegrees, float minRestrainRadian);
    // dir's ground angle, turned past 360 degrees when negative and the sector's low end is positive.
    static float getNowRadian(engine::Vector3 dir, float minRadian);

    bool isDragingBall() const { return _isDragingBall; }
    bool isRealDrag() const { return _realDrag; }
    bool dragLongEnough() const { return _dragLongEnough; }
    // The pointer lies more than the dead zone from the press point now.
    bool isMeetMinDragDis() const;
    // The aim as a unit vector, zero before the finger moved.
    engine::Vector3 shootDir() const { return _dir.normalized(); }
    engine::Vector3 downPos() const { return _downPos; }
    engine::Vector3 endPos() const { return _endPos; }
    engine::Transform* ballTrans() const;

    // The ground point under the pointer at the ball's height; none when the pointer's ray misses the
    // ground, so such a press is refused.
    std::optional<engine::Vector3> getDownPos() const;
    // Full power's drag length: a ninth of the view's depth on the ground.
    static float getMaxDragDis();
    // Draws the sector lines; true when the drag points out of the sector.
    bool checkIsOutOfRange();

    void onStartDrag(engine::Vector3 downPos, bool realDrag);
    void refreshView(engine::Vector3 endPos);
    void reset();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Sector currentSector() const;
    void onDone();
    void coneFlash();
    void setSectorLimits();

    static inline engine::Ref<DragBallDirtection> _instance;

    bool _isDragingBall = false;
    bool _realDrag = false;
    bool _dragLongEnough = false;
    engine::Vector3 _downPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _endPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _dir{0.0f, 0.0f, 0.0f};
    float _startDragTime = 0;
};
