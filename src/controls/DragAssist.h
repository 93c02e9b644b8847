#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"

class DragBallDirtection;

// The optional drag-assist line: a marker at the press point, one at the finger (kept within full
// power's reach) and a line between them.
class DragAssist : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "prefabs/DragAssist";

    engine::Ref<DragBallDirtection> _target;
    engine::Ref<engine::LineRenderer> _lineRender;
    std::shared_ptr<engine::Material> lineRenderMat;
    engine::Ref<engine::GameObject> startObj;
    engine::Ref<engine::GameObject> endObj;
    engine::Ref<engine::GameObject> child;  // the visible part
    float startRadius = 1;
    float endRadius = 1;
    float texScaleRatio = 1;

    static DragAssist* create(DragBallDirtection* target);

    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    void refreshView();
};
