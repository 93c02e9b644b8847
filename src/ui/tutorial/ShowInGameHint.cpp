/*
 * Makes a single decision per start: a routine waits for the end of the frame, collects the kick's
 * facts, asks the guide rules and creates what they call for.
 */
#include "ui/tutorial/ShowInGameHint.h"

#include "career/K4RGlobalCookie.h"
#include "controls/PassHint.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "levelgen/LevelDataGenerator.h"
#include "ui/tutorial/GuideRules.h"
#include "ui/tutorial/InGameHintView.h"

void ShowInGameHint::start() {
    startRoutine(decide());
}

engine::Routine ShowInGameHint::decide() {
    // The session's team-mates and the level data are read only after this frame's other work has
    // had its turn.
    co_await engine::endOfFrame();
    KickSession* session = KickSession::instance();
    const KickLevelData* level = LevelDataGenerator::data();
    if (!session || !level) co_return;
    const auto mates = static_cast<int>(session->teamMates.size());
    const guide_rules::InGameHints hints = guide_rules::inGameHints(
        K4RGlobalCookie::currentLeagueData(), KickSession::isReplay, KickSession::mode, level->level, mates);
    // The rule sets this only with at least two team-mates, so index 1 exists; index 0 is the
    // kicker.
    if (hints.passMarker)
        if (engine::GameObject* mate = session->teamMates[1].get()) PassHint::create(mate->transform());
    if (hints.hintScreen) InGameHintView::create();
}
