/*
 * Keeps its object only in replay mode and until button 0 is first released, which the cookie then
 * remembers for later starts.
 */
#include "replay/cam/Touch2SwitchCamHint.h"

#include "career/Cookie.h"
#include "core/KickSession.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

void Touch2SwitchCamHint::start() {
    if (KickSession::mode == KickGameMode::REPLAY && !Cookie::isTouch2SwichCamHintted()) return;
    _gone = true;
    engine::destroy(gameObject());
}

void Touch2SwitchCamHint::update() {
    if (_gone || !engine::Input::getMouseButtonUp(0)) return;
    // Keeps update() from acting again once the object is given to destroy().
    _gone = true;
    engine::destroy(gameObject());
    Cookie::setIsTouch2SwichCamHintted(true);
}
