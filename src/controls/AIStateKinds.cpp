/*
 * Starts a dribble through the installed callback, testing it first because calling an empty
 * std::function throws.
 */
#include "controls/AIStateKinds.h"

#include "engine/core/Log.h"

bool DribbleAIKind::start(APlayer& holder, const DribbleStart& start) {
    if (!_starter) {
        engine::Log::warning("DribbleAIKind: no dribble state to start");
        return false;
    }
    _starter(holder, start);
    return true;
}
