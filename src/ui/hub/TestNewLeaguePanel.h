#pragma once
#include "engine/core/Component.h"

// The buttons of the "TestNewLeague" developer scene: they drive the TestNewLeague on their object, and the
// result choice (random, win, draw or lose) shows which is chosen.
class TestNewLeaguePanel : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/test/TestNewLeague";

    void awake() override;
    void start() override;

private:
    void choose(int dp);
};
