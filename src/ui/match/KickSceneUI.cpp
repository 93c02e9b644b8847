#include "ui/match/KickSceneUI.h"

#include "core/SceneNames.h"

KickSceneUI* KickSceneUI::create() {
    return open<KickSceneUI>(LAYOUT);
}

void KickSceneUI::awake() {
    onClick(CLOSE_BTN, [this] { onClose(); });
}

void KickSceneUI::onClose() {
    loadSceneByName(SceneNames::LEAGUE_SCENE);
}
