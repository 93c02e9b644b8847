/*
 * Offers continue, replay and save after a kick, and keeps itself alive across scene loads.
 * Continue closes the screen, while a replay leaves it open so that it can be asked for again. A
 * save runs in the background with _saving raised, and until the answer clears that flag both
 * continuing and a second save are ignored.
 */
#include "ui/KickEndView.h"

#include "career/K4RGlobalCookie.h"
#include "core/K4RReplayManager.h"
#include "engine/input/Input.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplaySaver.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"

KickEndView* KickEndView::create(std::function<void()> onContinue, std::function<void()> onReplay,
                                 bool directlyShow) {
    KickEndView* view = open<KickEndView>("KickEndView");
    if (!view) return nullptr;
    engine::dontDestroyOnLoad(view->gameObject());
    view->_onContinue = std::move(onContinue);
    view->_onReplay = std::move(onReplay);
    view->directlyShow = directlyShow;
    view->setText("Return: continue    R: replay    S: save the replay");
    return view;
}

void KickEndView::readKeys() {
    // At most one action runs per call; R wins over S, and S over confirm.
    if (engine::Input::getKeyDown(engine::KeyCode::R))
        clickReplay();
    else if (engine::Input::getKeyDown(engine::KeyCode::S))
        saveReplay();
    else if (confirmPressed())
        clickContinue();
}

void KickEndView::clickContinue() {
    if (closed() || _saving) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->stopAll();
    // Closed first: the callback may load a scene or open the next screen.
    close();
    if (_onContinue) _onContinue();
}

void KickEndView::clickReplay() {
    if (!closed() && _onReplay) _onReplay();
}

void KickEndView::saveReplay() {
    if (closed() || _saving) return;
    // The slot limit applies only when there is a current career. A full slot returns before
    // _saving is raised, so the player can still continue.
    if (const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        career && K4RReplayCookie::isSlotFull(career->saveSlotID, career->maxReplaySlots)) {
        GameHint::create(LM::getText("replayFull"), engine::Color::white);
        return;
    }
    // Raised before the saver is created, so that even an immediate answer would find the flag set
    // and clear it.
    _saving = true;
    // The callback holds its own shared reference, so the saved mark lands on the recording handed
    // to the saver even if the manager has moved on to another one.
    std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
    // The saver outlives the instant replay's reloads, as this screen does, and always answers it.
    K4RReplaySaver::create(recording,
                           whileAlive(this,
                                      [recording](KickEndView& view, bool saved) {
                                          view._saving = false;
                                          if (saved && recording) recording->saved = true;
                                          GameHint::create(LM::getText(saved ? "saveSucess" : "saveFail"),
                                                           saved ? engine::Color::green : engine::Color::red);
                                      }),
                           this);
}
