#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
}

// The ancestor of Dragable elements that owns their drag image: it shows the image when a drag begins
// and, when the drop missed every element, sends it home before hiding it.
class DragTarget : public engine::Component {
public:
    static constexpr float HOME_TIME = 0.5f;

    engine::Vector3 delegateOrgLocalPos{};
    engine::Ref<engine::Image> delegateImg;

    void start() override;
    bool onMessage(std::string_view message, const void* argument) override;

    void onBeginDrag();
    void onEndDrag();
};
