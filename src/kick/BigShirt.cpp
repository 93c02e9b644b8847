/*
 * Shows the career's name and number on the shirt and starts a decaying swing at start and on each
 * change the session reports. onChange sets the swing's size, and update plays it until the size
 * reaches zero.
 */
#include "kick/BigShirt.h"

#include <cmath>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "engine/core/Time.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/math/Mathf.h"
#include "looks/SetNumber.h"

void BigShirt::start() {
    K4RGlobalSession* session = K4RGlobalSession::instance();
    _nameToken = session->onNameChange.add([this] { onChange(); });
    _numberToken = session->onNumberChange.add([this] { onChange(); });
    onChange();
}

void BigShirt::onDestroy() {
    if (!K4RGlobalSession::hasInstance()) return;
    K4RGlobalSession* session = K4RGlobalSession::instance();
    // The handlers capture this, so they must not outlive the shirt.
    session->onNameChange.remove(_nameToken);
    session->onNumberChange.remove(_numberToken);
}

void BigShirt::onChange() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (career && numTxt) numTxt->text = career->playerName;
    if (career && render) {
        if (engine::Material* m = render->material().get())
            m->setMainTexture(SetNumber::numberTexture(career->myNumber, true));
    }
    // A change during a swing leaves it running. The first swing is smaller: 15 * 0.65 = 9.75
    // degrees, gone in about 1.95 seconds at 5 degrees a second.
    if (_currentMax == 0) {
        _currentMax = _isFirstTime ? max * 0.65f : max;
        _t = 0;
    }
    _isFirstTime = false;
}

void BigShirt::update() {
    if (_currentMax == 0) return;
    _t += engine::Time::deltaTime() * spd;
    if (trans) trans->setLocalEulerAngles({0, 0, std::sin(_t) * _currentMax});
    _currentMax = std::max(0.0f, _currentMax - engine::Time::deltaTime() * dccSpd);
}
