#pragma once

namespace engine {
class World;
}

// The start-up router's scene: a camera and the router.
void buildInitScene(engine::World& world);
// The save-slot choice.
void buildSlotsScene(engine::World& world);
// The career hub; its next match runs the league match-start command.
void buildLeagueScene(engine::World& world);
// The hub's developer page (with --developer only).
inline constexpr const char* kHubDevPageScene = "MainView";
void buildHubDevPage(engine::World& world);
// The season test panel: a test career's seasons played without kicks.
inline constexpr const char* kTestNewLeagueScene = "TestNewLeague";
void buildTestNewLeague(engine::World& world);
// The title celebration: the pitch, the trophies and the title's name, its continue and share buttons.
void buildChampionScene(engine::World& world);
