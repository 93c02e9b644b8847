#pragma once

// The screens the hub opens that other screen families build. Until each exists its opener here stands in
// with the least it must do; the real screen's create replaces the opener's body.
struct HubStandIns {
    static void rate();
    static void preRate();
    // Match preparation of the career's next fixture; nothing when there is none.
    static void prepareMatch();
    static void settings();
};
