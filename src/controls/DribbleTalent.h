#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class APlayer;
class DragBallDirtection;
class DribbleTalentDirIndicator;

// The dribble talent's offer, once per kick: up to three arrows at the striker's feet (his facing and 45
// degrees to either side), one per free dribble direction. A tap on one starts the dribble that way;
// a long drag to shoot hides them, and choosing the shot removes the offer.
class DribbleTalent : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "DribbleTalent";
    static constexpr float ARROW_LIFT = 0.05f;  // m above the striker's feet
    static constexpr float REMOVE_AFTER = 1;    // s after the choice, with the chosen arrow's effect done
    static constexpr float TOUCH_DIS = 5;       // m of the touch the arrows test
    static constexpr float MAX_BALL_HEIGHT = 0.7f;

    // May be none.
    engine::Ref<DragBallDirtection> _dragBallControl;
    std::vector<engine::Ref<engine::GameObject>> indicators;

    // The offer for this shot, or null when the kick, the mode, the way the striker came to the ball or
    // his state rule it out.
    static DribbleTalent* tryCreate(DragBallDirtection* dragBallControl);
    // The directions offered to the holder: his facing and its two 45-degree turns that pass the test.
    static std::vector<engine::Vector3> offeredDirs(const APlayer& holder);
    // Whether a talent dribble that way is free.
    static bool checkDirEnable(const APlayer& holder, engine::Vector3 dir);

    void onDribbleDirChoosed(DribbleTalentDirIndicator& chosen);

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void showArrows(bool on);
};
