#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DragBallDirtection;

// The dribble talent's offer of a dribble instead of the shot. A stand-in until the talent is built: the
// offer is never made.
class DribbleTalent : public engine::Component {
public:
    engine::Ref<DragBallDirtection> _dragBallControl;

    static DribbleTalent* tryCreate(DragBallDirtection* dragBallControl);
};
