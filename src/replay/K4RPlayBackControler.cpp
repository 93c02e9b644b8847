/*
 * Rewinds the recorded kick from its last frame to its first and then calls the rebuild callback.
 * start collects the live bodies and stops whatever else would move them; after that each
 * lateUpdate turns the elapsed time into a frame index and poses the bodies from that frame.
 * Reaching frame 0 ends the rewind once: the ball is switched back on, the scene is rebuilt and
 * this object and its camera effects are destroyed. Bodies and recorded poses are matched by list
 * position alone, so the order of those lists matters.
 */
#include "replay/K4RPlayBackControler.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/AniEndDetector.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/K4RReplayManager.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Material.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "replay/RevivePostEffect.h"
#include "services/SoundManager.h"

using engine::GameObject;
using engine::Mathf;

namespace {

constexpr const char* kBallTrail = "trail";

// A kinematic body is not moved by forces or gravity, so the recorded poses are not disturbed.
void kinematic(GameObject& body) {
    if (auto* rig = body.getComponent<engine::Rigidbody>()) rig->setIsKinematic(true);
}

template <class T>
void destroyAll(GameObject& body) {
    for (T* c : body.getComponentsInChildren<T>(true))
        engine::destroy(c);
}

// Needs both arrays; a pose with only positions or only rotations leaves the bones as they are.
void setBones(AniControler* ani, const K4RReplayObjectData& vo) {
    if (ani && vo.bonesPosArr && vo.bonesRotArr) ani->setBonesPosAndRot(*vo.bonesPosArr, *vo.bonesRotArr);
}

}  // namespace

// Null while another rewind exists. The fields are filled in after addComponent, so awake must not
// rely on them; start does.
K4RPlayBackControler* K4RPlayBackControler::create(std::shared_ptr<K4RReplayData> data, Rebuild rebuild,
                                                   ScanLines scanLines) {
    if (_instance) return nullptr;
    GameObject* go = GameObject::create("K4RPlayBackControler");
    auto* controler = go->addComponent<K4RPlayBackControler>();
    controler->data = std::move(data);
    controler->_rebuild = std::move(rebuild);
    controler->_scanLines = std::move(scanLines);
    // At once: a second request in the same frame and the end handlers' guards see it running.
    if (KickSession* session = KickSession::instance()) session->isPlayingBack = true;
    return controler;
}

void K4RPlayBackControler::awake() {
    RM = K4RReplayManager::instance();
    // Stays raised until onPlayBackDone has run the rebuild.
    if (RM) RM->recordStop = true;
    _instance = this;
}

void K4RPlayBackControler::onDestroy() {
    // An object that is not the registered one must not clear the registration.
    if (_instance == this) _instance.reset();
}

// Maps progress p to one of n frames, running backwards: p = 0 gives the last frame, p = 1 the
// first.
int K4RPlayBackControler::frameAt(float p, int n) {
    // Held at the end: past it the ease would turn back and send the rewind to the last frame again.
    const float t = Mathf::Clamp01(p);
    // Fast at first, slow towards the end. With n = 101 and p = 0.5, a is 1 - 0.0625 = 0.9375 and
    // the frame is 6.25, rounded to 6.
    const float a = 1 - std::pow(1 - t, 4.0f);
    // Rounding reaches frame 0 before p is 1: with 101 frames, at a p of about 0.73.
    const int b = Mathf::RoundToInt(Mathf::Lerp(static_cast<float>(n - 1), 0, a));
    // The inner max keeps the upper bound from falling below the lower one when n is 0, which
    // std::clamp requires.
    return std::clamp(b, 0, std::max(0, n - 1));
}

void K4RPlayBackControler::start() {
    // Must come before the first setCurrentFrame, which poses the bodies collected here.
    initScene();
    KickSession* session = KickSession::instance();
    if (session) session->isPlayingBack = true;
    // Nothing recorded: nothing to rewind through, straight to the rebuild.
    if (!data || data->frames.empty()) {
        onPlayBackDone();
        return;
    }
    setCurrentFrame(data->frameCount() - 1);
    _startTime = engine::Time::time();
    startEffects();
    SoundManager::playSound(SoundManager::playbackSound, 0, 0.65f, 0.8f);
}

void K4RPlayBackControler::initScene() {
    ObjectsInScene* scene = ObjectsInScene::instance();
    if (scene && scene->keeper) {
        keeperForReplay = scene->keeper->transform();
        keeperAni = scene->keeper->getComponentInChildren<AniControler>();
        freezeBody(scene->keeper.get());
    }
    if (KickSession* session = KickSession::instance()) {
        for (const auto& enemey : session->enemeys) {
            // A missing body still takes its place as null, so that index i keeps matching pose i
            // of the frames.
            enemeysForReplay.emplace_back(enemey ? enemey->transform() : nullptr);
            enemeysAni.emplace_back(enemey ? enemey->getComponentInChildren<AniControler>() : nullptr);
            freezeBody(enemey.get());
        }
        for (const auto& mate : session->teamMates) {
            friendsForReplay.emplace_back(mate ? mate->transform() : nullptr);
            friendsAni.emplace_back(mate ? mate->getComponentInChildren<AniControler>() : nullptr);
            freezeBody(mate.get());
        }
        for (const auto& wall : session->walls) {
            wallsForReplay.emplace_back(wall ? wall->transform() : nullptr);
            // Skips only the physics; the wall's null entry is already in the list.
            if (!wall) continue;
            kinematic(*wall);
            for (engine::Collider* c : wall->getComponentsInChildren<engine::Collider>(true))
                c->setEnabled(false);
        }
    }
    if (Ball* ball = scene ? scene->ball.get() : nullptr) {
        ballForReplay = ball;
        if (engine::Transform* trail = ball->transform()->find(kBallTrail)) ballTail = trail->gameObject();
        // Script, body and collider are all switched off here, and onPlayBackDone switches these
        // three back on.
        ball->setEnabled(false);
        if (auto* body = ball->getComponent<BallBody>()) body->setKinematic(true);
        if (auto* collider = ball->getComponent<engine::Collider>()) collider->setEnabled(false);
    }
}

// Stops what could fight the recorded pose: the animation, the AI, physics, speed-driven animation
// and the helper components. onPlayBackDone reverses this for none of these bodies, so they are
// still frozen when the rebuild callback starts.
void K4RPlayBackControler::freezeBody(GameObject* body) {
    if (!body) return;
    if (auto* ani = body->getComponentInChildren<AniControler>()) ani->setEnable(false);
    if (auto* player = body->getComponent<APlayer>()) player->removeCurrentAI();
    kinematic(*body);
    if (auto* act = body->getComponent<PlayerAct>()) act->setAniControlBySpeed(false);
    destroyAll<ToAniWithTransApply>(*body);
    destroyAll<AniEndDetector>(*body);
}

void K4RPlayBackControler::startEffects() {
    ACam* cam = KickSceneInit::enabledCam();
    // Without an enabled camera the rewind runs without effects.
    if (!cam) return;
    postEffect = cam->gameObject()->addComponent<RevivePostEffect>();
    if (_scanLines) lineEffect = _scanLines(*cam->gameObject());
    auto get = [this] { return _effectValue; };
    auto set = [this](float v) {
        _effectValue = v;
        updateParams(v);
    };
    // The strength rises to 1 in the first quarter of playBackTime, holds until half and is back
    // at 0 by three quarters. For a time of 2 that is up by 0.5, held until 1 and gone by 1.5.
    engine::Tween::to(this, get, set, 1, 0.25f * playBackTime);
    engine::Tween::to(this, get, set, 0, 0.25f * playBackTime)->setDelay(0.5f * playBackTime);
}

// At p = 0 there is no distortion, full saturation and no scan lines; at 0.5 the magnitude is
// 0.025, the saturation 0.75 and the other two values 0.5. Either effect may be absent.
void K4RPlayBackControler::updateParams(float p) {
    if (postEffect && postEffect->material) {
        postEffect->material->setFloat(RevivePostEffect::MAGNITUDE, Mathf::Lerp(0, 0.05f, p));
        postEffect->material->setFloat(RevivePostEffect::SATURATION, Mathf::Lerp(1, 0.5f, p));
        postEffect->material->setFloat(RevivePostEffect::COLOR_MULTIPER, Mathf::Lerp(0, 1, p));
    }
    if (lineEffect) {
        if (std::shared_ptr<engine::Material> m = lineEffect->screenMaterial())
            m->setFloat(SCAN_LINE_ALPHA, Mathf::Lerp(0, 1, p));
    }
}

void K4RPlayBackControler::lateUpdate() {
    if (paused || _isDone || !data || data->frames.empty()) return;
    const float p = static_cast<float>((engine::Time::time() - _startTime) / playBackTime);
    const int b = frameAt(p, data->frameCount());
    // The frame is applied before the end test, so the bodies stand in frame 0 when the rebuild
    // runs. A recording of one frame ends on its first pass.
    setCurrentFrame(b);
    if (b <= 0) {
        paused = true;
        onPlayBackDone();
    }
}

void K4RPlayBackControler::setCurrentFrame(int value) {
    _currentFrame = value;
    goToFrame(value);
}

void K4RPlayBackControler::goToFrame(int value) {
    // An index outside the recording leaves the scene untouched, though setCurrentFrame has
    // already stored it.
    if (!data || value < 0 || value >= data->frameCount()) return;
    const K4RReaplayFrameData& f = *data->frames[static_cast<std::size_t>(value)];
    if (ballForReplay && f.ballData)
        K4RReplayManager::setTrans(ballForReplay->transform(), &*f.ballData, nullptr, false);
    // The trail shows only while rewinding: frame 0 or a pause hides it, and setActive is called
    // only on a change.
    const bool tail = value > 0 && !paused;
    if (ballTail && tail != _tailShown) ballTail->setActive(tail);
    _tailShown = tail;
    // An inactive keeper is not posed.
    if (engine::Transform* keeper = keeperForReplay.get();
        keeper && keeper->gameObject()->activeSelf() && f.keeperData) {
        setBones(keeperAni.get(), *f.keeperData);
        K4RReplayManager::setTrans(keeper, &*f.keeperData, nullptr, false);
    }
    // Only the bodies a frame holds: bodies that joined the kick later stay where they are.
    auto pose = [](const std::vector<engine::Ref<engine::Transform>>& bodies,
                   const std::vector<engine::Ref<AniControler>>* anis,
                   std::span<const K4RReplayObjectData> poses) {
        // The shorter list decides: four bodies and three poses move the first three, and surplus
        // poses are ignored.
        for (std::size_t i = 0; i < bodies.size() && i < poses.size(); ++i) {
            K4RReplayManager::setTrans(bodies[i].get(), &poses[i], nullptr, false);
            if (anis && i < anis->size()) setBones((*anis)[i].get(), poses[i]);
        }
    };
    pose(enemeysForReplay, &enemeysAni, f.enemeysData);
    pose(friendsForReplay, &friendsAni, f.friendsData);
    // Walls have no animator, so only their transforms are set.
    pose(wallsForReplay, nullptr, f.wallsData);
}

void K4RPlayBackControler::onPlayBackDone() {
    // Both start and lateUpdate can end the rewind; the flag keeps the revive from being counted,
    // and the scene from being rebuilt, twice.
    if (_isDone) return;
    _isDone = true;
    if (KickSession* session = KickSession::instance()) session->reviveTime += 1;
    engine::Log::debug("PLAYBACK DONE!");
    // The ball is live again before the rebuild callback runs, so the callback can change its
    // state without this code overriding it.
    if (Ball* ball = ballForReplay.get()) {
        ball->setEnabled(true);
        if (auto* collider = ball->getComponent<engine::Collider>()) {
            collider->setEnabled(true);
            collider->setIsTrigger(false);
        }
        if (auto* body = ball->getComponent<BallBody>()) body->setKinematic(false);
    }
    if (_rebuild) _rebuild();
    // Lowered only after the rebuild has returned, so recordStop is still set while the scene is
    // being put back.
    if (RM) RM->recordStop = false;
    engine::destroy(gameObject());
    if (lineEffect) engine::destroy(lineEffect.get());
    // This component was added to the camera's object, so destroying the controller's own object
    // would leave it behind.
    if (postEffect) engine::destroy(postEffect.get());
}
