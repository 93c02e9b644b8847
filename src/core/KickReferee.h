#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The referee's view tests, as the ball's contact rules and the players' states ask them. The kick's
// referee (KickStatusManager) sits above them and builds on this; it registers once it starts, so there
// is none in a replay.
class KickReferee : public engine::Component {
public:
    static constexpr float OUT_OF_CAM_OFFSET = 0.15f;  // metres the ball may leave the view's sides by
    static constexpr float SWITCH_CAM_GRACE = 0.5f;    // seconds after a camera hand-over

    static KickReferee* instance() { return _instance.get(); }

    // Marks the kick lost when the ball has left the enabled camera's view; not within the grace after a
    // camera hand-over, nor once the kick is won. The kick then ends at the referee's next check.
    void checkIsOutOfCam();

    // False without an enabled gameplay camera; otherwise whether pos lies beyond the view's right or
    // left limit at its depth by more than offset, or nearer than its near edge (which takes no offset).
    static bool isBallOutOfCamera(engine::Vector3 pos, float offset);
    // The point projects in front of the camera and within the screen widened by 0.175 pixels a side.
    static bool isBallInScreen(const engine::Camera& cam, engine::Vector3 point);

    void onDestroy() override;

protected:
    void registerInstance() { _instance = this; }

private:
    static inline engine::Ref<KickReferee> _instance;
};
