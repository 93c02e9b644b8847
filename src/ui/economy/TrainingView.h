#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The training list: five groups of twenty levels, opened on the group of the current level.
class TrainingView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/TrainingView";
    static constexpr const char* CLOSE_BTN = "Panel/closeBtn";
    static constexpr float CLOSE_AFTER = 0.7f;  // a tap that opened the list cannot also close it

    float _t = 0;
    engine::Ref<engine::Transform> listTrans;

    static TrainingView* create();
    // The group the list scrolled to.
    int targetGroup() const;
    void close();

    void awake() override;
    void start() override;
};

// One group of the training list (groupDex set in the layout): its title and its twenty level cells.
class TrainingGroupRender : public engine::Component {
public:
    int groupDex = 0;

    static int clubHalfStars();
    void start() override;
};
