#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A row of chance markers: its children in order, each an image whose first child is its flash.
class ChancesBar : public engine::Component {
public:
    static constexpr float FLASH_TIME = 0.5f;

    void setData(int totalChances, int oldUsedNum, int newUsedNum);
    int markerCount() const { return static_cast<int>(renders_.size()); }
    engine::GameObject* marker(int i) const;
    bool grey(int i) const;
    bool flashing(int i) const;

    void awake() override;
    void update() override;

private:
    std::vector<engine::Ref<engine::GameObject>> renders_;
    std::vector<float> flashStart_;  // game time a marker's flash began, negative when none
};
