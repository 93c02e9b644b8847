#pragma once

// Object tags as the scene assets spell them.
struct UTags {
    static constexpr const char* KEEPER = "keeper";
    static constexpr const char* PLAYER = "player";
    static constexpr const char* DOOR = "door";  // posts and bar
    static constexpr const char* NET = "net";
    static constexpr const char* WALL = "wall";
    static constexpr const char* GOAL = "goal";  // the trigger inside the goal
    static constexpr const char* BOUNDARY = "boundary";
    static constexpr const char* BILLBOARD = "biilboard";
};
