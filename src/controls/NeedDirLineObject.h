#pragma once
#include "engine/core/Component.h"

// A developer aid: the object's right, up and forward axes as short red, green and blue lines. Only in
// developer mode; otherwise it switches itself off.
class NeedDirLineObject : public engine::Component {
public:
    static constexpr float LENGTH = 3;  // m

    void start() override;
    void update() override;
};
