/*
 * Keeps one detailed pitch alive across scene loads and shows it while the big ball is touched.
 * The pitch and its detail level are static, so a later loader reuses what an earlier one made, or
 * replaces it when the wanted detail has changed. Each loader subscribes to the session's touch
 * events in start and unsubscribes when destroyed.
 */
#include "kick/FiledLoader.h"

#include "career/Cookie.h"
#include "core/KickSession.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/ScreenCapture.h"

void FiledLoader::resetStatics() {
    filed.reset();
    _usingLowFiled = false;
    checkedSupprt = false;
    _isInstacecingSupported = false;
}

void FiledLoader::awake() {
    if (!checkedSupprt) {
        _isInstacecingSupported = engine::SystemInfo::supportsInstancing();
        checkedSupprt = true;
    }
    // Low detail is forced without instancing; a graphics quality of 1 selects it just in
    // developer mode.
    const bool low = !_isInstacecingSupported || (world().developerMode() && Cookie::graphicQuality() == 1);
    if (filed && _usingLowFiled != low) {
        engine::destroy(filed.get());
        filed.reset();
    }
    // A reused pitch keeps the position its first loader gave it.
    if (filed) return;
    engine::GameObject* made = world().instantiate(low ? lowTemplate : normalTemplate);
    if (!made) return;
    made->transform()->setPosition(transform()->position());
    world().dontDestroyOnLoad(made);
    filed = made;
    _usingLowFiled = low;
}

void FiledLoader::start() {
    if (filed) filed->setActive(false);
    if (KickSession* session = KickSession::instance()) {
        _startToken = session->onTouchBigBallStart.add([] {
            if (filed) filed->setActive(true);
        });
        _endToken = session->onTouchBigBallEnd.add([] {
            if (filed) filed->setActive(false);
        });
    }
}

void FiledLoader::onDestroy() {
    // The pitch outlives this loader, so it has to be hidden here or it would stay visible in the
    // next scene.
    if (filed) filed->setActive(false);
    if (KickSession* session = KickSession::instance()) {
        session->onTouchBigBallStart.remove(_startToken);
        session->onTouchBigBallEnd.remove(_endToken);
    }
}
