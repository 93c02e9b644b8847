/*
 * Samples elapsed time into a target at irregular moments and eases the bar toward it every frame.
 */
#include "ui/framework/FakeLoading.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "ui/framework/MyProgressBar.h"

void FakeLoading::start() {
    _startTime = engine::Time::time();
    if (MyProgressBar* b = bar.get()) b->setProgressNow(0);
}

void FakeLoading::update() {
    ++_frame;
    if (engine::Random::value() < 0.05f || _frame % 45 == 0)
        _targetProgress = engine::Mathf::Clamp01((engine::Time::time() - _startTime) / totalTime);
    // Closes a deltaTime share of the gap: a 0.02 s frame covers 2% of it.
    _currentProgress = engine::Mathf::Lerp(_currentProgress, _targetProgress, engine::Time::deltaTime());
    if (MyProgressBar* b = bar.get()) b->setProgressNow(_currentProgress);
}
