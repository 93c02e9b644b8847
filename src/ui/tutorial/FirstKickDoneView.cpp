/*
 * Runs a timed overlay that outlives a scene change. After start(), a fade-in and a slow growth of
 * the text run side by side while a timer leads to onDone(), which fires the close callback. The
 * overlay does not remove itself then; it waits for the next scene-loaded event, fades out and
 * destroys its object.
 */
#include "ui/tutorial/FirstKickDoneView.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/Callbacks.h"
#include "ui/hub/HubLayouts.h"

FirstKickDoneView* FirstKickDoneView::create(std::function<void()> onCloseCB) {
    auto* view = HubLayouts::create<FirstKickDoneView>(LAYOUT);
    if (view) view->onCloseCB = std::move(onCloseCB);
    return view;
}

void FirstKickDoneView::start() {
    world().dontDestroyOnLoad(gameObject());
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        engine::Tween::fade(group, 1, FADE)->setLink(this);
    }
    // With a 0.5 s fade and a 2 s delay, the overlay is fully opaque for about 1.5 s before the
    // callback runs.
    invoke(
        "onDone", [this] { onDone(); }, DONE_AFTER);
    _loaded = world().sceneLoaded().add(
        whileAlive(this, [](FirstKickDoneView& v, const std::string&) { v.onSceneLoaded(); }));
    if (engine::Transform* t = transform()->find("Text")) txtTrans = t;
    if (engine::Transform* t = txtTrans.get())
        engine::Tween::scale(t, engine::Vector3{1.5f, 1.5f, 1.5f}, 15)->setDelay(FADE)->setLink(this);
}

void FirstKickDoneView::onDone() {
    callOnce(onCloseCB);
}

void FirstKickDoneView::onSceneLoaded() {
    auto* group = gameObject()->getComponent<engine::CanvasGroup>();
    // Without a canvas group there is no fade whose completion could destroy the object, so it
    // goes at once.
    if (!group) {
        world().destroy(gameObject());
        return;
    }
    engine::Tween::fade(group, 0, FADE)->setLink(this)->onComplete(whileAlive(this, [](FirstKickDoneView& v) {
        v.world().destroy(v.gameObject());
    }));
}

void FirstKickDoneView::onDestroy() {
    if (_loaded) world().sceneLoaded().remove(_loaded);
    onCloseCB = nullptr;
}
