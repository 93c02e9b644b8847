#pragma once
#include <functional>
#include <optional>

#include "core/GameConfig.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace replay_cam {

// The goal's centre: every replay camera frames the attack towards it.
inline constexpr engine::Vector3 G = GameConfig::doorPos;

// Where the camera's ray through a viewport point meets the ground; none when it never does (a camera
// looking up or level), and then the framing leaves the camera where it is.
inline std::optional<engine::Vector3> groundPoint(const engine::Camera& camera, float x, float y) {
    const engine::Plane ground(engine::Vector3::up, engine::Vector3::zero);
    const engine::Ray ray = camera.viewportPointToRay({x, y, 0});
    float enter = 0;
    if (!ground.raycast(ray, enter)) return std::nullopt;
    return ray.getPoint(enter);
}

inline float flatDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// The stadium's dressing a camera switches: the detailed pitch and the ground's shades. The stadium sits
// above the replay, so the cameras' creator links them; a link left empty switches nothing.
struct PitchLinks {
    std::function<void(bool)> showDetailedPitch;
    std::function<void()> initGround;
    std::function<void(bool)> useBigBallGround;

    void showDetailed(bool on) const {
        if (showDetailedPitch) showDetailedPitch(on);
    }
    void init() const {
        if (initGround) initGround();
    }
    void bigBallGround(bool on) const {
        if (useBigBallGround) useBigBallGround(on);
    }
};

// Replay cameras stand in every kick scene; outside a replay each is switched off for good. True when it
// stays.
inline bool keepForReplayOnly(engine::Component& camera) {
    if (KickSession::isReplay) return true;
    camera.setEnabled(false);
    camera.gameObject()->setActive(false);
    return false;
}

// A camera's hold on the playback's first frames: while linked, showing frame 0 or 1 calls it back.
class FirstFrameLink {
public:
    template <class Handler>
    void link(Handler handler) {
        unlink();
        K4RReplayManager* manager = K4RReplayManager::instance();
        if (!manager) return;
        _manager = manager;
        _token = manager->onFirstFrame.add(std::move(handler));
    }
    // Frames the camera again, without easing, at the playback's first frames.
    template <class Cam>
    void refollow(Cam* camera) {
        link([self = engine::Ref<Cam>(camera)] {
            if (self) self->followBall(false);
        });
    }
    void unlink() {
        if (_manager) _manager->onFirstFrame.remove(_token);
        _manager.reset();
        _token = 0;
    }

private:
    engine::Ref<K4RReplayManager> _manager;
    engine::Event<>::Token _token = 0;
};

}  // namespace replay_cam
