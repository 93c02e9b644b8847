/*
 * Drives one row of the replay list from showing its date to folding it away. refreshView fills
 * the row from its data and selects it if its name matches the session's selected replay. Playing
 * is passed up to the ReplayListView above, while deletion runs through deleteReplay,
 * confirmDelete and collapse. Once _isDeleting is set, the row refuses to play or to be deleted
 * again, though it stays on screen until the fold ends.
 */
#include "ui/replay/ReplayRender.h"

#include "career/K4RGlobalSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "replay/K4RReplayCookie.h"
#include "services/LM.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/SimpleVList.h"
#include "ui/replay/ReplayListView.h"

namespace {

engine::GameObject* child(const engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void ReplayRender::awake() {
    icon = child(*this, "icon");
    delBtn = child(*this, "delBtn");
    selectedBG = child(*this, "selectedBG");
    needUpdateSelectRender = true;
    if (auto* b = child(*this, "playBtn") ? child(*this, "playBtn")->getComponent<engine::Button>() : nullptr)
        b->onClick.add(whileAlive(this, [](ReplayRender& r) { r.play(); }));
    if (auto* b = delBtn ? delBtn->getComponent<engine::Button>() : nullptr)
        b->onClick.add(whileAlive(this, [](ReplayRender& r) { r.deleteReplay(); }));
    show(delBtn, false);
}

void ReplayRender::start() {
    refreshView();
}

void ReplayRender::refreshView() {
    ARender::refreshView();
    const SimpleReplayData* replay = dataAs<SimpleReplayData>();
    if (!replay) return;
    if (engine::GameObject* t = child(*this, TIME_TXT))
        if (auto* text = t->getComponent<engine::Text>()) text->setText(replay->date());
    if (K4RGlobalSession::hasInstance() && replay->name == K4RGlobalSession::instance()->selectedReplay) {
        engine::Transform* parent = transform()->parent();
        // Selection goes through the list when the parent has one; otherwise the row selects
        // itself directly.
        if (auto* vlist = parent ? parent->gameObject()->getComponent<SimpleVList>() : nullptr)
            vlist->refreshSelectedRender(gameObject());
        else
            onSelect();
    }
}

void ReplayRender::onSelect() {
    ARender::onSelect();
    show(selectedBG, true);
    show(delBtn, true);
    show(icon, false);
}

void ReplayRender::onDisSelect() {
    ARender::onDisSelect();
    show(selectedBG, false);
    show(delBtn, false);
    show(icon, true);
}

void ReplayRender::play() {
    if (_isDeleting) return;
    const SimpleReplayData* replay = dataAs<SimpleReplayData>();
    if (!replay) return;
    if (replay->avialiable()) {
        if (ReplayListView* view = getComponentInParent<ReplayListView>())
            view->playSingleReplay(replay->name);
        return;
    }
    // Accepting this message leads to deleteReplay, which asks again, so an unplayable replay
    // takes two confirmations to remove.
    Alert::create(LM::getText("oldReplay"), whileAlive(this, [](ReplayRender& r) { r.deleteReplay(); }), {},
                  true);
}

void ReplayRender::deleteReplay() {
    Alert::create(LM::getText("confirmDelReplay"),
                  whileAlive(this, [](ReplayRender& r) { r.confirmDelete(); }), {}, true);
}

void ReplayRender::confirmDelete() {
    // A second confirmation would otherwise lower the list's count twice for one replay.
    if (_isDeleting) return;
    _isDeleting = true;
    if (const SimpleReplayData* replay = dataAs<SimpleReplayData>())
        K4RReplayCookie::deleteReplay(replay->name);
    canClick = false;
    // The row outlives its file by the length of the fold, so its buttons must not react in the
    // meantime.
    for (engine::Button* b : gameObject()->getComponentsInChildren<engine::Button>(true))
        b->setInteractable(false);
    startRoutine(collapse());
    if (ReplayListView* view = getComponentInParent<ReplayListView>()) view->onDeleteReplay();
}

engine::Routine ReplayRender::collapse() {
    co_await engine::seconds(COLLAPSE_DELAY);
    show(delBtn, false);
    auto* element = getComponent<engine::LayoutElement>();
    if (!element) element = gameObject()->addComponent<engine::LayoutElement>();
    float h = element->preferredHeight();
    // With no preferred height set, the fold starts from the height the row has on screen, so it
    // does not jump.
    if (h <= 0) {
        if (auto* rect = engine::RectTransform::of(gameObject())) h = rect->rect().height;
    }
    for (int i = 0; i < COLLAPSE_FRAMES; ++i) {
        // The factor runs from 10/10 down to 0/10 over 11 passes: a row of 80 goes 80, 72, 64 and
        // so on to 0. The 10 is COLLAPSE_FRAMES - 1, so the two must change together.
        element->setPreferredHeight(h * static_cast<float>(10 - i) / 10);
        if (i == COLLAPSE_FRAMES - 1) {
            // Destroyed in the same pass that reaches zero, without waiting for another frame.
            engine::destroy(gameObject());
            co_return;
        }
        co_await engine::nextFrame();
    }
}
