#pragma once
#include "engine/core/Component.h"

// A cover that goes after three presses in the top-left corner of the screen (a square of 100 pixels);
// presses elsewhere do not reset the count. Once gone it stays gone for the life of its layout.
class UnlockBlack : public engine::Component {
public:
    static constexpr float CORNER = 100;
    static constexpr int PRESSES = 3;

    int time = 0;  // presses counted

    void update() override;
};
