#pragma once

#include "ui/framework/LayoutFamily.h"

namespace engine {
class Layouts;
class World;
}  // namespace engine

// The layouts of the hub, the slot screen, the career screens of the new-career road and the tutorial:
// the framework's loader with these screens' components registered too.
class HubLayouts : public LayoutFamily<HubLayouts> {
public:
    static engine::Layouts& of(engine::World& world);
};
