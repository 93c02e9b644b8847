#pragma once

// The five scenes the game moves between, by the names the scene loads use.
struct SceneNames {
    static constexpr const char* INIT_SCENE = "InitScene";
    static constexpr const char* SLOTS_SCENE = "SlotsScene";
    static constexpr const char* LEAGUE_SCENE = "LeagueScene";
    static constexpr const char* KICK_SCENE = "KickScene";
    static constexpr const char* CHAMPION_SCENE = "ChampionScene";
};

// Loads the scene at the end of the frame; nothing without a world.
void loadSceneByName(const char* name);
