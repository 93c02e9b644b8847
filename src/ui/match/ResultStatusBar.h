#pragma once
#include <vector>

#include "career/WinConData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The goals bar: lose, draw and win segments of up to five markers each ("loseList", "drawList",
// "winList"), a pointer ("progressBar") at the current goals and the zero point ("startPoint").
class ResultStatusBar : public engine::Component {
public:
    static constexpr float MOVE_TIME = 0.5f;

    void setData(const WinConData& data);
    void refreshView();
    void setGolas(int goals, bool lerp);
    // The marker index (lose 0-4, draw 5-9, win 10-14) or -1 for the zero point the pointer goes to.
    int pointerTarget() const { return target_; }
    bool pointerShown() const;

    void start() override;
    void update() override;

private:
    std::vector<bool> markersShown() const;
    engine::Transform* targetOf(int index) const;

    bool started_ = false;
    bool hasData_ = false;
    WinConData data_;
    std::vector<engine::Ref<engine::GameObject>> allRenders_;  // lose, draw, win
    int target_ = -3;
    engine::Vector3 moveFrom_;
    engine::Vector3 moveTo_;
    float moveStart_ = -1;
};
