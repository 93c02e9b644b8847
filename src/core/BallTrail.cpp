#include "core/BallTrail.h"

#include "core/KickSession.h"
#include "engine/core/World.h"
#include "engine/graphics/TrailRenderer.h"
#include "core/K4RReplayManager.h"

namespace {

constexpr int kFirstTrailFrame = 3;

}  // namespace

void BallTrail::start() {
    if (!KickSession::isReplay) {
        engine::destroy(this);
        return;
    }
    if (trail) orgTime = trail->time;
}

void BallTrail::lateUpdate() {
    K4RReplayManager* replay = K4RReplayManager::instance();
    // Until its removal at the end of the first frame, a recording's frame counter is not playback's.
    if (!KickSession::isReplay || !replay || !trail) return;
    int frame = replay->currentFrame();
    if (frame >= 0 && frame < kFirstTrailFrame) {
        trail->time = 0;
        trail->emitting = false;
    } else if (frame == kFirstTrailFrame) {
        trail->time = orgTime;
        trail->emitting = true;
    }
}
