#pragma once
#include <functional>

#include "core/K4RReplayEventData.h"

namespace engine {
class GameObject;
}
class K4RReplayManager;

// Plays one recorded event while its frame is shown: the ball's sounds, the cheer or groan, the shot's
// flash, the bull's-eye hit, a team-mate's slide trail and the bulge of the net. Event data read from a
// file is checked first: a team-mate or net part the replay does not have plays nothing.
class HandleReplayEventCommand {
public:
    static constexpr const char* SHOOT_EFFECT = "prefabs/ShootEffect";
    static constexpr float SHOOT_EFFECT_LIFE = 1.2f;

    // Makes the slide trail on one shoe's sole (the field AI's trail).
    using SlideTrail = std::function<void(engine::GameObject& shoesBottom)>;

    HandleReplayEventCommand(const K4RReplayEventData& data, K4RReplayManager* manager,
                             SlideTrail slideTrail = {})
        : _data(data), _manager(manager), _slideTrail(std::move(slideTrail)) {}

    void excute();

private:
    void shootEffect();
    void slideTrail();

    const K4RReplayEventData& _data;
    K4RReplayManager* _manager;
    SlideTrail _slideTrail;
};
