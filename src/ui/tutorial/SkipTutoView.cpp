/*
 * Keeps the skip button's visibility in step with the kick and handles the press. The view polls
 * the session every frame and toggles its first child, staying active itself so that it can show
 * the button again. A press opens a question, and only its confirmation records the skip and
 * changes scene.
 */
#include "ui/tutorial/SkipTutoView.h"

#include "career/Cookie.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/Transform.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/framework/Alert.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

SkipTutoView* SkipTutoView::create() {
    return HubLayouts::create<SkipTutoView>(LAYOUT);
}

void SkipTutoView::update() {
    const auto& children = transform()->children();
    if (children.empty()) return;
    const KickSession* session = KickSession::instance();
    // Without a session nobody is aiming, so the button is hidden.
    const bool aiming = session && !session->powerAndDirSelected;
    engine::GameObject* button = children.front()->gameObject();
    if (button->activeSelf() != aiming) button->setActive(aiming);
}

void SkipTutoBtn::start() {
    screen_parts::onClick(this, "", &SkipTutoBtn::onSkip);
}

void SkipTutoBtn::onSkip() {
    Alert::create(
        LM::getText("skipTuto"),
        [] {
            const KickSession* session = KickSession::instance();
            AM::instance().logEvent("tuto_skiped", session ? session->reviveTime : 0);
            // Stored before the scene load, so the next scene already finds the tutorial done.
            Cookie::setIsTutoDone(true);
            loadSceneByName(SceneNames::INIT_SCENE);
        },
        nullptr, true);
}
