#include "ui/KickEndView.h"

#include "engine/input/Input.h"
#include "services/SoundManager.h"

KickEndView* KickEndView::create(std::function<void()> onContinue, std::function<void()> onReplay,
                                 bool directlyShow) {
    KickEndView* view = open<KickEndView>("KickEndView");
    if (!view) return nullptr;
    engine::dontDestroyOnLoad(view->gameObject());
    view->_onContinue = std::move(onContinue);
    view->_onReplay = std::move(onReplay);
    view->directlyShow = directlyShow;
    view->setText("Return: continue    R: replay");
    return view;
}

void KickEndView::readKeys() {
    if (engine::Input::getKeyDown(engine::KeyCode::R))
        clickReplay();
    else if (confirmPressed())
        clickContinue();
}

void KickEndView::clickContinue() {
    if (closed()) return;
    if (SoundManager* sounds = SoundManager::instance()) sounds->stopAll();
    // Closed first: the callback may load a scene or open the next screen.
    close();
    if (_onContinue) _onContinue();
}

void KickEndView::clickReplay() {
    if (!closed() && _onReplay) _onReplay();
}
