#include "kick/TutoReplayControler.h"

#include "career/Cookie.h"
#include "core/SceneNames.h"

void TutoReplayControler::create() {
    // Set first, so a run killed during the step does not repeat it.
    Cookie::setIsFirstKickDone(true);
    loadSceneByName(SceneNames::INIT_SCENE);
}
