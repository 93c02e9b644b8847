#include "ui/ScreenShotViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/Sharing.h"

ScreenShotFrame* ScreenShotFrame::create() {
    engine::World* world = engine::World::current();
    return world ? world->createObject("ScreenShotFrame")->addComponent<ScreenShotFrame>() : nullptr;
}

SaveScreenShotView* SaveScreenShotView::create(std::shared_ptr<engine::Texture2D> tex,
                                               std::function<void()> callBack) {
    SaveScreenShotView* view = open<SaveScreenShotView>("SaveScreenShotView");
    if (!view) return nullptr;
    view->tex = std::move(tex);
    view->_callBack = std::move(callBack);
    view->setText("Screenshot\nS: save   Return: close");
    return view;
}

bool SaveScreenShotView::save() {
    return tex && !platform::Sharing::saveToGallery(tex->encodeToPNG(), "screenshot").empty();
}

void SaveScreenShotView::clickClose() {
    if (closed()) return;
    close();
    if (_callBack) _callBack();
}

void SaveScreenShotView::readKeys() {
    if (engine::Input::getKeyDown(engine::KeyCode::S)) save();
    if (confirmPressed()) clickClose();
}
