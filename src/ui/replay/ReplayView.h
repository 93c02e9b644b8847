#pragma once
#include "engine/core/Component.h"

// A replay's panel without behaviour of its own.
class ReplayView : public engine::Component {
public:
    void start() override {}
    void refresh() {}
};
