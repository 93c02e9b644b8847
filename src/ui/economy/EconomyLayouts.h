#pragma once

#include "ui/framework/LayoutFamily.h"

namespace engine {
class Layouts;
class World;
}  // namespace engine

// The layouts of the shop, the energy cells and the talent screens: the framework's loader with these
// screens' components registered too.
class EconomyLayouts : public LayoutFamily<EconomyLayouts> {
public:
    static engine::Layouts& of(engine::World& world);
};
