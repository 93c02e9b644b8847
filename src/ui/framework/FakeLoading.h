#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MyProgressBar;

// Drives a progress bar from elapsed time alone: the bar creeps toward a target that jumps forward now
// and then (by chance in any frame, and every 45th frame), about full after totalTime; the real work
// ends it (StageLoading2::setLoadindDone).
class FakeLoading : public engine::Component {
public:
    float totalTime = 4;
    float _startTime = 0;
    int _frame = 0;
    float _currentProgress = 0;
    float _targetProgress = 0;
    engine::Ref<MyProgressBar> bar;

    void start() override;
    void update() override;
};
