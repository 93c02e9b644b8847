/*
 * Opens the kick scene's screen and sends its close button to the league scene.
 */
#include "ui/match/KickSceneUI.h"

#include "core/SceneNames.h"

KickSceneUI* KickSceneUI::create() {
    return open<KickSceneUI>(LAYOUT);
}

void KickSceneUI::awake() {
    screen_parts::onClick(this, CLOSE_BTN, &KickSceneUI::onClose);
}

void KickSceneUI::onClose() {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}
