#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

// Advances every tween of a world once a frame, after all updates and before the animation is evaluated.
// A tween made during a step starts moving in the next one.
class Tweens final : public System {
public:
    explicit Tweens(World& world);
    // The world's tweens, added on first use.
    static Tweens& of(World& world);

    void add(Tween::Ptr tween);
    void afterUpdate() override;
    // Tweens not yet over.
    std::size_t activeCount() const;

private:
    World& world_;
    std::vector<Tween::Ptr> tweens_;
};

}  // namespace engine
