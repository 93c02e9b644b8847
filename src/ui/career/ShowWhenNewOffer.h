#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Lights its first child, the badge, while some offer not yet looked at still stands.
class ShowWhenNewOffer : public engine::Component {
public:
    bool stated = false;

    void check();

    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    std::uint64_t _checkedToken = 0;
};
