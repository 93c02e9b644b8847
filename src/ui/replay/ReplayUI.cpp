/*
 * Runs the screen over a replayed kick: cameras, pause, saving, screenshots and the way out. start
 * collects the cameras found in the scene and fits the buttons to KickSession's mode. A touch, or
 * the manager's last-frame event after a league kick, goes through onSwitchCam, which steps the
 * index, to refreshCam, which turns one camera on and rewinds the manager. The index is static and
 * so carries over from one screen to the next, while the recording and the play state belong to
 * K4RReplayManager. onClose clears the replay flag before it loads the next scene.
 */
#include "ui/replay/ReplayUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/ABaseCam.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "levelgen/LevelDataGenerator.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplaySaver.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/ScreenShotViews.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/UiLayouts.h"

namespace {

engine::GameObject* child(const engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

void listen(engine::GameObject* button, std::function<void()> action) {
    if (auto* b = button ? button->getComponent<engine::Button>() : nullptr)
        b->onClick.add(std::move(action));
}

void setInteractable(engine::GameObject* button, bool on) {
    if (auto* b = button ? button->getComponent<engine::Button>() : nullptr) b->setInteractable(on);
}

}  // namespace

ReplayUI* ReplayUI::create() {
    // The layout is the screen's look only; the screen goes on its root.
    engine::GameObject* root = UiLayouts::instantiate(LAYOUT);
    return root ? root->addComponent<ReplayUI>() : nullptr;
}

bool ReplayUI::isRelayForLeagueKickEnd() {
    return KickSession::mode != KickGameMode::REPLAY && K4RLeagueMatch::instance() &&
           !K4RLeagueMatch::isMatchEnd();
}

void ReplayUI::awake() {
    saveBtn = child(*this, "btns/saveBtn");
    btns = child(*this, "btns");
    playBtn = child(*this, "btns/playBtn");
    listen(saveBtn.get(), whileAlive(this, [](ReplayUI& s) { s.save(); }));
    listen(playBtn.get(), whileAlive(this, [](ReplayUI& s) { s.play(); }));
    listen(child(*this, "btns/shotBtn"), whileAlive(this, [](ReplayUI& s) { s.onScreenShot(); }));
    listen(child(*this, "btns/closeBtn"), whileAlive(this, [](ReplayUI& s) { s.onClose(); }));
}

void ReplayUI::start() {
    // Outside a replay the screen hides itself before it looks up cameras or subscribes, so
    // manager and camList stay empty.
    if (!KickSession::isReplay) {
        gameObject()->setActive(false);
        return;
    }
    const bool firstKick = KickSession::mode == KickGameMode::FIRST_KICK;
    if (firstKick && btns) btns->setActive(false);
    manager = K4RReplayManager::instance();
    camList.clear();
    engine::GameObject* cameras = world().find(CAMERAS);
    for (const char* name : CAM_NAMES) {
        // A camera missing from the scene is skipped, so an index counts the cameras found and not
        // the entries of CAM_NAMES.
        engine::Transform* t = cameras ? cameras->transform()->find(name) : nullptr;
        if (ABaseCam* cam = t ? t->gameObject()->getComponent<ABaseCam>() : nullptr)
            camList.emplace_back(cam);
    }
    if (isRelayForLeagueKickEnd()) {
        // Removing the first camera shifts the rest down by one: with all seven found, index 0 is
        // now ReplayCamFollow and 5 is the last.
        if (!camList.empty()) camList.erase(camList.begin());
        _currentCamIndex = engine::Random::Range(0, 6);
        if (btns) btns->setActive(false);
        if (manager) {
            // Remembered apart from the public manager field, so that onDestroy removes the token
            // from the very manager that issued it.
            _subscribed = manager;
            _lastFrameToken = manager->onReachLastReplayFrame.add(
                whileAlive(this, [](ReplayUI& s) { s.onReachLastReplayFrame(); }));
        }
    }
    refreshCam();
    if (saveBtn) saveBtn->setActive(KickSession::mode != KickGameMode::REPLAY);
    showPlayIcons();
    if (firstKick) {
        // Only the picture of the rotation's camera is switched off here, leaving the view to the
        // scripted camera.
        if (_currentCam && _currentCam->cam) _currentCam->cam->setEnabled(false);
        if (createMontageCam) createMontageCam();
    }
}

void ReplayUI::refreshCam() {
    const K4RReplayData* shown = K4RReplayManager::recording.get();
    // Zero means the recording has no preference and the kept index stands.
    if (shown && shown->preferCam != 0) _currentCamIndex = shown->preferCam;
    if (camList.empty()) return;
    // Held within the rotation: a file's preferCam may be anything.
    _currentCamIndex = std::clamp(_currentCamIndex, 0, static_cast<int>(camList.size()) - 1);
    // All are turned off before the chosen one is turned on, so no two cameras of the rotation
    // film together.
    for (const auto& cam : camList) {
        if (!cam) continue;
        cam->gameObject()->setActive(false);
        cam->setEnabled(false);
    }
    _currentCam = camList[static_cast<std::size_t>(_currentCamIndex)];
    if (_currentCam) {
        _currentCam->gameObject()->setActive(true);
        _currentCam->setEnabled(true);
    }
    engine::Log::debug("replay camera " + std::to_string(_currentCamIndex) + " at frame " +
                       std::to_string(engine::Time::frameCount()));
    if (manager) manager->setCurrentFrame(0);
}

void ReplayUI::update() {
    if (KickSession::mode == KickGameMode::FIRST_KICK) return;
    // A press on the interface belongs to its buttons and must not change the camera as well.
    if (engine::Input::getMouseButtonDown(0) && !UICamera::isHitUI()) onSwitchCam();
}

void ReplayUI::onSwitchCam() {
    ++_currentCamIndex;
    // Steps past the end wrap round: with six cameras, 5 is followed by 0. An empty list also ends
    // at 0, and refreshCam then returns early.
    if (_currentCamIndex >= static_cast<int>(camList.size())) _currentCamIndex = 0;
    refreshCam();
}

void ReplayUI::onReachLastReplayFrame() {
    // Released first, so the next camera's pass plays instead of standing at frame 0.
    if (manager) manager->paused = false;
    onSwitchCam();
}

void ReplayUI::play() {
    if (!manager) return;
    manager->paused = !manager->paused;
    showPlayIcons();
}

void ReplayUI::showPlayIcons() {
    if (!playBtn) return;
    const bool paused = manager && manager->paused;
    if (engine::Transform* p = playBtn->transform()->find("p")) p->gameObject()->setActive(paused);
    if (engine::Transform* s = playBtn->transform()->find("s")) s->gameObject()->setActive(!paused);
}

void ReplayUI::save() {
    // Counted at the moment of saving: with 10 slots, the tenth replay is still accepted and the
    // eleventh is refused. Without a career there is no limit to compare with, so the save goes
    // ahead.
    if (const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        career && static_cast<int>(K4RReplayCookie::getAllReplays(career->saveSlotID).size()) >=
                      career->maxReplaySlots) {
        GameHint::create(LM::getText("replayFull"), engine::Color::white);
        return;
    }
    // Off while the saver works. A failure turns it on again for another try; after a success it
    // stays off, so this button does not save the same recording twice.
    setInteractable(saveBtn.get(), false);
    std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
    engine::Ref<ReplayUI> self(this);
    K4RReplaySaver::create(
        recording,
        [self, recording](bool saved) {
            if (!self) return;
            if (!saved) {
                setInteractable(self->saveBtn.get(), true);
                GameHint::create(LM::getText("saveFail"), engine::Color::red);
                return;
            }
            GameHint::create(LM::getText("saveSucess"), engine::Color::green);
            if (recording) recording->saved = true;
        },
        this);
}

void ReplayUI::onScreenShot() {
    // Holds until shotScreen has finished, so repeated presses cannot overlap two captures.
    if (_shooting) return;
    _shooting = true;
    startRoutine(shotScreen());
    SoundManager::playSound(SoundManager::screenShot, 0, 1, 1);
}

engine::Routine ReplayUI::shotScreen() {
    if (manager) {
        // Ends paused whatever the state was before: paused is cleared, then play flips it to true
        // and updates the icons with it.
        manager->paused = false;
        play();
        if (!manager->paused) play();
    }
    GameHint::remove();
    _frame = ScreenShotFrame::create();
    // Hidden before the capture at the end of the frame, so the controls are not in the picture;
    // shown again one frame later.
    setCanvasShown(false);
    co_await engine::endOfFrame();
    SaveScreenShotView::create(engine::ScreenCapture::readScreen(), nullptr);
    co_await engine::nextFrame();
    setCanvasShown(true);
    _shooting = false;
    if (_frame) engine::destroy(_frame->gameObject());
    _frame.reset();
}

void ReplayUI::setCanvasShown(bool shown) {
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setEnabled(shown);
}

void ReplayUI::onClose() {
    SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
    if (manager) manager->paused = true;
    // Cleared before the load, because a ReplayUI starting in the next scene reads it to decide
    // whether to show itself.
    KickSession::isReplay = false;
    if (KickSession::mode == KickGameMode::REPLAY) {
        loadSceneByName(SceneNames::LEAGUE_SCENE);
        return;
    }
    // Reached only when going back to kicking, where the kick scene is loaded anew; a replay from
    // the list has already left for the league.
    LevelDataGenerator::reset();
    loadSceneByName(SceneNames::KICK_SCENE);
    engine::destroy(gameObject());
}

void ReplayUI::onDestroy() {
    if (_subscribed) _subscribed->onReachLastReplayFrame.remove(_lastFrameToken);
    _subscribed.reset();
    _lastFrameToken = 0;
}
