#pragma once
#include "ui/economy/EconomyLayouts.h"

namespace engine {
class Layouts;
class World;
}  // namespace engine

// The layouts of the mini-games' in-match displays and result screens: the shop's loader with these
// screens' components registered too.
class MiniGameLayouts : public LayoutFamily<MiniGameLayouts> {
public:
    static engine::Layouts& of(engine::World& world);
};
