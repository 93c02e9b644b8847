#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LayoutElement;
class Text;
class Transform;
}  // namespace engine

// The player's star points over their whole range, 0 to 6000, with markers at the level thresholds
// (400, 2500, 5500), a moving indicator and the points as text; it counts from an old value to a new one.
class StarPointsBar : public engine::Component {
public:
    static constexpr int MAX = 6000;

    engine::Ref<engine::Transform> leftTrans;
    engine::Ref<engine::Transform> rightTrans;
    engine::Ref<engine::Transform> leagueTrans2;
    engine::Ref<engine::Transform> leagueTrans3;
    engine::Ref<engine::Transform> leagueTrans4;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Transform> indicatorTrans;
    engine::Ref<engine::LayoutElement> E1;
    engine::Ref<engine::LayoutElement> E2;
    engine::Ref<engine::LayoutElement> E3;
    engine::Ref<engine::LayoutElement> E4;
    // Runs once when an animation ends, then is cleared.
    std::function<void()> onComplete;

    // From oldValue to newValue (held within 0..6000) after delay seconds, in 0.1 to 1 s.
    void setValue(int oldValue, int newValue, float delay);
    // At once.
    void setValue(int nowValue);
    // Seconds an animation from oldValue to newValue takes.
    static float durationOf(int oldValue, int newValue);

    void start() override;
    void onDestroy() override;

private:
    float localXAt(float fraction) const;
    void showText(int value);

    int _count = 0;
};
