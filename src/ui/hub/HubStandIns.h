#pragma once
#include <functional>

// The screens the hub opens that other screen families build. Until each exists its opener here stands in
// with the least it must do (the result screens set their own shown flag and save, so the queue moves on);
// the real screen's create replaces the opener's body.
struct HubStandIns {
    static void leagueResult(std::function<void()> onContinue);
    static void cupResult(int cupID, std::function<void()> onContinue);
    static void contractResult(std::function<void()> onContinue);
    static void rate();
    static void preRate();
    // Match preparation of the career's next fixture; nothing when there is none.
    static void prepareMatch();
    static void settings();
    // The own club's current contract, read only; the offer list.
    static void contract();
    static void offers();
};
