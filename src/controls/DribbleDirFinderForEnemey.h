#pragma once
#include "controls/DribbleDirFinder.h"

// An opponent's dribble away from pressure: the fan is centred on his facing, only the user's team-mates
// block it, with a wider capsule, and the best direction is the one nearest his facing (sorted as the
// team-mates sort theirs).
class DribbleDirFinderForEnemey : public DribbleDirFinder {
protected:
    engine::Vector3 forwardDir() const override { return facing(); }
    float getCollideRadius() const override { return 1; }
    int getEnemeyMask() const override;
    engine::Vector3 getReferDir() const override { return facing(); }
};
