/*
 * Fills the world's table of scenes, pairing each name with the function that builds it.
 * Templates, match starts, tutorial screens, the dribble starter and the kick commands are
 * installed first, so they are in place before a scene can be loaded by name. No scene is built
 * here; a builder is only handed over.
 */
#include "content/Scenes.h"

#include "ai/shot/DribbleAI.h"
#include "content/AnimTest.h"
#include "content/BallTestScene.h"
#include "content/KickBench.h"
#include "content/KickField.h"
#include "content/KickScene.h"
#include "content/KickShot.h"
#include "content/MenuScenes.h"
#include "content/PitchPreview.h"
#include "content/ScreensTestScene.h"
#include "content/ShootTest.h"
#include "content/Templates.h"
#include "content/UiTestScene.h"
#include "core/SceneNames.h"
#include "engine/core/World.h"
#include "kick/InitMatchCommands.h"
#include "kick/RegisterKickCommands.h"
#include "ui/tutorial/TutoScreensInstall.h"

// A new scene needs its line here, or loading it by name finds nothing. The builder must take the
// world as its one argument.
void registerScenes(engine::World& world) {
    registerTemplates(world);
    installMatchStarts();
    installTutoScreens();
    DribbleAI::registerStarter();
    registerKickCommands();
    world.registerScene(SceneNames::INIT_SCENE, buildInitScene);
    world.registerScene(SceneNames::SLOTS_SCENE, buildSlotsScene);
    world.registerScene(SceneNames::LEAGUE_SCENE, buildLeagueScene);
    world.registerScene(SceneNames::KICK_SCENE, buildKickScene);
    world.registerScene(SceneNames::CHAMPION_SCENE, buildChampionScene);
    // A valid scene that creates no objects.
    world.registerScene("Empty", [](engine::World&) {});
    // The names from here on come from the headers that declare the builders, so callers and this
    // table share one constant.
    world.registerScene(kPitchPreviewScene, buildPitchPreview);
    world.registerScene(kAnimTestScene, buildAnimTest);
    world.registerScene(kBallTestScene, buildBallTest);
    world.registerScene(kKickBenchScene, buildKickBench);
    world.registerScene(kKickBenchMoreScene, buildKickBenchMore);
    world.registerScene(kKickShotScene, buildKickShot);
    world.registerScene(kKickFieldScene, buildKickField);
    world.registerScene(kShootTestScene, buildShootTest);
    world.registerScene(kUiTestScene, buildUiTest);
    world.registerScene(kHubDevPageScene, buildHubDevPage);
    world.registerScene(kTestNewLeagueScene, buildTestNewLeague);
    world.registerScene(kScreensTestScene, buildScreensTest);
}
