#pragma once
#include "engine/core/Component.h"

// A team's strength as five stars counted in half stars: five child slots, each with a "full" and a
// "half" child.
class TeamStars : public engine::Component {
public:
    // The team's strength, a promoted club's raised by half a star a league.
    void setStar(int teamID);
    // A value in half stars, 0 to 10.
    void setStarValue(int halfStars);
    int shown() const { return _shown; }

private:
    int _shown = 0;
};
