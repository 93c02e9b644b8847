#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "ui/match/ExpBarPlan.h"

// One foot's experience bar: the level, the experience within it over the level's span, a ring, and the
// filling of added experience one level at a time with a flash and a sound at each level-up.
class ExpBar : public engine::Component {
public:
    using LevelCallback = std::function<void(int level)>;
    static constexpr float COUNT_DELAY = 0.5f;  // before the viewing mode counts up

    // From start experience, adding add; done runs with the level reached (at once when nothing is added).
    void setValue(int start, int add, LevelCallback onLevelUp, LevelCallback onDone);
    // Shows an experience without filling (the viewing mode).
    void tweenToCurrentValue(int exp, bool playSound);
    // Adds the difference to the experience shown; refused before any setValue.
    void setNewValue(int end);

    int currentLv() const { return currentLv_; }
    float currentValue() const { return currentValue_; }
    bool filling() const { return step_ < static_cast<int>(plan_.size()); }

    void awake() override;
    void update() override;

private:
    void draw(int level, float within, int span);
    void onLevelUp(int level);
    void finish();
    void playAddingSound();

    std::vector<ExpBarStep> plan_;
    int step_ = 0;
    float stepStart_ = 0;
    int start_ = 0;
    int added_ = 0;
    int currentLv_ = -1;
    float currentValue_ = 0;
    float lastSound_ = -1;
    bool set_ = false;
    int shownLv_ = 0;
    int shownWithin_ = 0;
    int span_ = 0;
    LevelCallback onLevelUp_;
    LevelCallback onDone_;
    engine::Vector3 orgPos_;
};
