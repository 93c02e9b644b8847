/*
 * Keeps a pool of trail objects for each world and stretches each shown one from where its boot
 * began to where it is now. prepare() fills the pool and create() takes a hidden trail or adds
 * one. A first showing begins in start(); a reused trail is marked by onEnable() and begins again
 * in update(). During a replay, lateUpdate() switches the object off, which returns it to the
 * pool.
 */
#include "ai/field/SlideTrail.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawable.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

namespace {

// The trails of a world's scene, shown and hidden again rather than made and destroyed. A scene loaded
// after leaves the earlier scene's handles dead.
class KeptTrails final : public engine::System {
public:
    static KeptTrails& of(engine::World& world) {
        if (auto* kept = world.system<KeptTrails>()) return *kept;
        return *world.addSystem(std::make_unique<KeptTrails>());
    }

    engine::GameObject* hidden() const {
        for (const engine::Ref<engine::GameObject>& trail : trails) {
            // A dead handle tests false and is passed over, so null means that no live trail is
            // free.
            if (trail && !trail->activeSelf()) return trail.get();
        }
        return nullptr;
    }

    std::vector<engine::Ref<engine::GameObject>> trails;
};

}  // namespace

void SlideTrail::prepare(engine::World& world) {
    std::vector<engine::Ref<engine::GameObject>>& kept = KeptTrails::of(world).trails;
    // Dead handles go first, or they would count towards KEPT and fewer trails would be built. If
    // building fails, the pool stays short and create() makes the rest when needed.
    std::erase_if(kept, [](const engine::Ref<engine::GameObject>& trail) { return !trail; });
    kept.reserve(KEPT);
    while (kept.size() < static_cast<std::size_t>(KEPT)) {
        engine::GameObject* go = world.instantiate(TEMPLATE);
        if (!go) return;
        go->setActive(false);
        kept.emplace_back(go);
    }
}

void SlideTrail::create(engine::GameObject* boot) {
    engine::World* world = engine::World::current();
    if (!world) return;
    KeptTrails& kept = KeptTrails::of(*world);
    engine::GameObject* go = kept.hidden();
    if (!go) {
        go = world->instantiate(TEMPLATE);
        if (!go) return;
        kept.trails.emplace_back(go);
    }
    // The boot is set before the trail is switched on, as begin() takes its starting point from
    // the target.
    if (auto* trail = go->getComponent<SlideTrail>()) trail->target = boot;
    go->setActive(true);
}

// The first showing starts as a new trail does. Shown again, it is unseen at once, as a new trail is, and
// starts over where a new trail's start would run: in this frame when switched on in the physics step,
// else in the next.
void SlideTrail::onEnable() {
    if (!hasStarted()) return;
    if (render) render->setEnabled(false);
    const engine::TimeState& time = world().timeState();
    _again = true;
    // Switched on in frame 200 outside the physics step, it begins in frame 201; within the
    // physics step, in frame 200 itself.
    _againFrame = time.frameCount + (time.inFixedStep ? 0 : 1);
}

void SlideTrail::start() {
    begin();
}

void SlideTrail::begin() {
    t = engine::Time::time();
    const Vector3 at = target ? target->transform()->position() : transform()->position();
    initPos = {at.x, HEIGHT, at.z};
    transform()->setPosition(initPos);
    // Zero means that the direction is not known yet; without this reset a reused trail would keep
    // the heading of its last slide.
    _dir = Vector3::zero;
    _isFirstEnterRelay = true;
    if (render) render->setEnabled(false);
    if (scaleTrans) scaleTrans->setLocalScale(Vector3::one);
    follow();
}

void SlideTrail::update() {
    if (_again) {
        if (engine::Time::frameCount() < _againFrame) return;
        _again = false;
        begin();
    }
    follow();
}

void SlideTrail::follow() {
    // The start point was taken in begin(), so when the mark appears after 0.1 s it already covers
    // the ground slid until then.
    if (engine::Time::time() - t < SHOW_AFTER || !target) return;
    if (render && !render->enabled()) render->setEnabled(true);
    const Vector3 at = target->transform()->position();
    const Vector3 v = Vector3{at.x, HEIGHT, at.z} - initPos;
    // The first movement seen fixes the heading, and later ones change only the length. A first
    // offset of 3 m in x and 4 m in z gives a yaw of about 36.9 degrees and a length of 5.
    const Vector3 heading = _dir != Vector3::zero ? _dir : v;
    const float yaw = std::atan2(heading.x, heading.z) * engine::Mathf::Rad2Deg;
    transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    if (scaleTrans) scaleTrans->setLocalScale({1, 1, v.magnitude()});
    if (v != Vector3::zero && _dir == Vector3::zero) _dir = v;
}

void SlideTrail::lateUpdate() {
    if (_again || !KickSession::isReplay) return;
    const K4RReplayManager* replay = K4RReplayManager::instance();
    const int frame = replay ? replay->currentFrame() : 0;
    // The first check after begin() lets frame 0 pass, so a trail begun there is not hidden at
    // once. Later checks take frame 0 as a restart too, as they do frames 1 to 3.
    const bool restarted = _isFirstEnterRelay ? frame >= 1 && frame <= 3 : frame <= 3;
    _isFirstEnterRelay = false;
    if (restarted) gameObject()->setActive(false);
}
