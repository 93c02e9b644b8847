#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A bar filled by the horizontal scale of its child "bar".
class MyProgressBar : public engine::Component {
public:
    static constexpr const char* BAR = "bar";

    engine::Ref<engine::Image> bar;
    float _progress = 0;

    // Fills to value, held within 0..1, at once.
    void setProgressNow(float value);
    float progress() const { return _progress; }

    void awake() override;
};
