#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"

namespace engine {
namespace {

// Room for the tweens a busy scene runs at once, so that starting one in a frame does not grow the list.
constexpr std::size_t kRoom = 64;

}  // namespace

Tweens::Tweens(World& world) : world_(world) {
    tweens_.reserve(kRoom);
}

Tweens& Tweens::of(World& world) {
    if (Tweens* t = world.system<Tweens>()) return *t;
    return *world.addSystem(std::make_unique<Tweens>(world));
}

void Tweens::add(Tween::Ptr tween) {
    tweens_.push_back(std::move(tween));
}

void Tweens::afterUpdate() {
    const TimeState& time = world_.timeState();
    std::size_t count = tweens_.size();  // by index: callbacks may add tweens
    for (std::size_t i = 0; i < count; ++i) {
        Tween::Ptr t = tweens_[i];
        t->advance(time.deltaTime, time.unscaledDeltaTime);
    }
    std::erase_if(tweens_, [](const Tween::Ptr& t) {
        if (t->isActive()) return false;
        t->release();
        return true;
    });
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween::Ptr& t) { return t->isActive(); }));
}

}  // namespace engine
