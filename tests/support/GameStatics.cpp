/*
 * Puts the static, process-wide state of the game back to its start, so that what one test sets
 * does not reach the next. resetGameStatics is the one entry point and runs six groups, from the
 * screens down to the engine. A new static belongs in the group of its layer, since the groups run
 * in a fixed order.
 */
#include "support/GameStatics.h"

#include <optional>

#include "ai/KickCommands.h"
#include "career/CareerTexts.h"
#include "career/CreateLeagueSession.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RQuickSim.h"
#include "career/K4RSideModeRuns.h"
#include "career/KitAndSkinHelper.h"
#include "career/RemoteConfigLoader.h"
#include "career/config/ConfProxies.h"
#include "controls/AIStateKinds.h"
#include "controls/RepeatLastShoot.h"
#include "core/GameConfig.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "core/TutoScreens.h"
#include "core/UICamera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "kick/BatchPlayer.h"
#include "kick/FiledLoader.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/OpenUrl.h"
#include "platform/SettingsStore.h"
#include "services/LM.h"
#include "services/QualityComponents.h"
#include "ui/MatchStarts.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/economy/QuickShopView.h"
#include "ui/framework/Dragable.h"
#include "ui/hub/DragToSlideView.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/match/ReviveCDView.h"
#include "ui/replay/ReplayListView.h"
#include "ui/replay/ReplayUI.h"

namespace {

// From the top of the game's layers down, so that nothing reset is filled again from a layer below.
void resetScreens() {
    MatchStarts::reset();
    EventsPartView::resetStatics();
    FreeKickMatchPart::resetStatics();
    QuickShopView::resetStatics();
    Dragable::resetStatics();
    DragToSlideView::resetStatics();
    LeagueMainView::resetStatics();
    ReviveCDView::resetStatics();
    ReplayUI::resetStatics();
    ReplayListView::resetStatics();
}

void resetKick() {
    BatchPlayer::clearCache();
    FiledLoader::resetStatics();
    KickCommands::reset();
    // A null starter takes out whatever a test had installed.
    DribbleAIKind::setStarter(nullptr);
    RepeatLastShoot::resetStatics();
    resetLevelGenStatics();
    LevelConfProxy::reset();
}

void resetCareer() {
    // Each kind of match has its own remove, so a new kind needs its own line here.
    K4RLeagueMatch::remove();
    K4RKickCoinMatch::remove();
    K4RKickDartMatch::remove();
    K4RTraningMatch::remove();
    K4RGlobalCookie::reset();
    KitAndSkinHelper::resetStatics();
    CreateLeagueSession::reset();
    RemoteConfigLoader::reset();
    K4RQuickSim::reset();
    CareerTexts::reset();
    resetConfProxies();
}

void resetCore() {
    KickSession::resetStatics();
    K4RReplayManager::resetStatics();
    TutoScreens::reset();
    Randomor::resetTable();
    GameConfig::reset();
    UICamera::resetStatics();
    GamePhysics::tearDown();
    LM::reset();
    QualityForFastAA2::resetStatics();
}

void resetPlatform() {
    // Injected file faults are lifted first, so that file work in the resets below cannot fail
    // because of them.
    platform::Files::resetFaults();
    platform::Clock::useReal();
    // An empty optional stands for no faked facts.
    platform::DeviceFacts::fake(std::nullopt);
    platform::setProgramLauncher({});
    // The shared store goes before the data root does, so that the old store is not left in use
    // under the new root.
    platform::SettingsStore::resetShared();
    platform::DataFolder::resetRoot();
}

void resetEngine() {
    engine::Screen::reset();
    engine::Input::reset();
    engine::Physics::resetSettings();
    engine::RenderSettings::reset();
    // An empty listener replaces the test's own, which may refer to objects that are gone once the
    // test ends.
    engine::Log::setListener({});
}

}  // namespace

// The order of the calls matters: a group moved below one it draws on could fill again what was
// just reset, such as texts or settings.
void resetGameStatics() {
    resetScreens();
    resetKick();
    resetCareer();
    resetCore();
    resetPlatform();
    resetEngine();
}
