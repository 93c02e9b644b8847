#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// After a test kick: offers to watch its replay or to save it, and gives up when its time runs out. It
// answers its callback once: true to watch; false when the time ran out or a save has answered.
class ReplayCDView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ReplayCDView";
    using Callback = std::function<void(bool)>;

    static ReplayCDView* create(float totalCD, Callback onReplayCallBack);

    float totalCD = 5;  // scaled seconds
    bool saved() const { return _saved; }

    void onReplay();
    void onSave();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine countdown();
    void finish(bool replay);

    Callback onReplayCallBack;
    bool _saved = false;
};
