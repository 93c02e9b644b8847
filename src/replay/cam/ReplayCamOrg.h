#pragma once
#include "core/ACam.h"

// The gameplay camera that filmed the kick, as it stood when recording began: its settings copied, its
// recorded place, no framing of its own.
class ReplayCamOrg : public ACam {
public:
    void awake() override;
    // Takes the kick's gameplay camera of the recorded kind; the forward one when the scene has none of
    // that kind.
    void refresh();
};
