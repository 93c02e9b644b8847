#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SimpleVList;

// The season's fixtures of the player's team, cups slotted in before the league round they are played
// in, or one cup's matches only. The whole season scrolls to the next fixture and makes it blink. Only
// looks: opening it closes no round and saves nothing.
class FixtureView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/FixtureView";

    std::function<void()> onCloseCB;
    int cupID = 0;
    engine::Ref<SimpleVList> list;

    static FixtureView* create(std::function<void()> onCloseCB, int cupID);

    void onClose();
    int rowCount() const { return _rows; }
    // The cell scrolled to and blinking, or null.
    engine::GameObject* selected() const { return _selected.get(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine selectNext();
    void scrollToTarget(engine::GameObject* target);

    int _rows = 0;
    engine::Ref<engine::GameObject> _selected;
};
