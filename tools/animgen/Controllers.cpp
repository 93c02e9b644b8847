// The bodies' controllers. Named states are played by the game; the transitions here only cover what it
// leaves to the controller: handing back to the speed blends, the defending stance, the stumbles, jumps
// and first touches fired on the run, and the hand-over of finished actions into "Stand" or "Idle". A
// finished action leaves at normalised time 1 with a fade, so it is still the current state when the
// game checks that it has finished; actions the game holds (reactions, jumps in the air, the keeper's
// saves and catches) never leave by themselves.
#include <set>

#include "HumanRig.h"

namespace animgen {
namespace {

constexpr float kBack = 0.15f;  // seconds to fade back into the speed blend
constexpr float kFade = 0.2f;

bool starts(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Strikes, headers and landings end standing; the game chains them to "Stand" and moves the body there.
bool endsInStand(const std::string& s) {
    for (const char* p : {"Shoot", "Heel", "Cross", "DribbleSkillShoot", "KickOutStright", "DirectShootLow",
                          "JumpUpGround", "UrgentAcceptBall", "RunStagger2_"}) {
        if (starts(s, p)) return true;
    }
    return false;
}

// Challenges, falls and evasions, played by the one-animation state: they pass into "Idle".
bool endsInIdle(const std::string& s) {
    for (const char* p : {"Tacle", "SlideTacle", "RunDragFall", "DefenderEvade", "TurnBack", "RunStagger3",
                          "EnemeyHit", "WallEvadeJump", "HandUp", "AcceptBallFootUpEnemey"}) {
        if (starts(s, p)) return true;
    }
    return false;
}

TransitionDef onTrigger(const std::string& from, const std::string& to, const std::string& trigger) {
    return {from, to, {{trigger, "if"}}, std::nullopt, 0.05f};
}

TransitionDef onBool(const std::string& from, const std::string& to, const std::string& flag,
                     bool value = true, float seconds = kFade) {
    return {from, to, {{flag, value ? "if" : "ifNot"}}, std::nullopt, seconds};
}

TransitionDef finished(const std::string& from, const std::string& to) {
    return {from, to, {}, 1.0f, kFade};
}

// Every clip is a state of its own name, except the motions only a blend plays.
std::vector<StateDef> clipStates(const RigDef& rig, const std::set<std::string>& blendOnly) {
    std::vector<StateDef> states;
    for (const ClipDef& c : rig.clips) {
        if (!blendOnly.count(c.name)) states.push_back({c.name, c.name});
    }
    return states;
}

}  // namespace

ControllerDef playerController() {
    ControllerDef c{"anim/player_body", "StandOrRun", {}, {}, {}};
    c.parameters = {{"Speed", "float"},
                    {"RunOrStandBool", "bool", "true"},
                    {"DefendStandBool", "bool"},
                    {"DefendWalkBool", "bool"}};
    for (const char* t : {"Reset", "RunStagger2", "RunStagger", "RunJump", "ChestAccept", "ChestAccept2",
                          "KneeAccept", "KneeAccept2", "FootAccept", "FootAccept2"})
        c.parameters.push_back({t, "trigger"});

    c.states.push_back(
        {"StandOrRun", "", "Speed", {{"Stand", 0}, {"Walk", 0.3f}, {"Run", 0.7f}, {"Sprint", 1.1f}}});
    std::vector<StateDef> named = clipStates(playerRig(), {"Walk", "Sprint"});
    c.states.insert(c.states.end(), named.begin(), named.end());

    auto& t = c.transitions;
    t.push_back({"", "StandOrRun", {{"Reset", "if"}}, std::nullopt, kBack});
    for (const char* idle : {"Idle", "Stand", "Stand2"})
        t.push_back(onBool(idle, "StandOrRun", "RunOrStandBool"));
    t.push_back(onBool("StandOrRun", "DefenceWalk", "DefendWalkBool", true, 0.25f));
    t.push_back(onBool("StandOrRun", "DefenceStand", "DefendStandBool", true, 0.25f));
    t.push_back(onBool("DefenceStand", "DefenceWalk", "DefendWalkBool", true, 0.25f));
    t.push_back(onBool("DefenceStand", "StandOrRun", "DefendStandBool", false, 0.25f));
    t.push_back({"DefenceWalk",
                 "DefenceStand",
                 {{"DefendWalkBool", "ifNot"}, {"DefendStandBool", "if"}},
                 std::nullopt,
                 0.25f});
    t.push_back(onBool("DefenceWalk", "StandOrRun", "DefendWalkBool", false, 0.25f));
    // Fired on the run: played over the stride, back into the blend as they end.
    t.push_back(onTrigger("StandOrRun", "RunStagger", "RunStagger2"));
    t.push_back(onTrigger("StandOrRun", "RunStagger", "RunStagger"));
    for (const char* s :
         {"RunJump", "ChestAccept", "ChestAccept2", "KneeAccept", "KneeAccept2", "FootAccept", "FootAccept2"})
        t.push_back(onTrigger("StandOrRun", s, s));
    for (const char* s : {"RunStagger", "RunJump", "ChestAccept", "ChestAccept2", "KneeAccept", "KneeAccept2",
                          "FootAccept", "FootAccept2"})
        t.push_back({s, "StandOrRun", {}, 0.85f, std::nullopt, 0.2f});
    for (const StateDef& s : named) {
        if (s.name == "RunStagger") continue;
        if (endsInStand(s.name)) t.push_back(finished(s.name, "Stand"));
        if (endsInIdle(s.name)) t.push_back(finished(s.name, "Idle"));
    }
    return c;
}

ControllerDef keeperController() {
    ControllerDef c{"anim/keeper_body", "StandOrRun", {}, {}, {}};
    c.parameters = {{"Speed", "float"},         {"HorSpeed", "float", "0.5"},
                    {"RunOrStandBool", "bool"}, {"MoveHorOrStandBool", "bool"},
                    {"RunOrIdleBool", "bool"},  {"DefendStandBool", "bool"},
                    {"DefendWalkBool", "bool"}, {"Reset", "trigger"},
                    {"StandTrigger", "trigger"}};
    // HorSpeed: 0 is a full shuffle to his right, 0.5 standing, 1 a full shuffle to his left.
    c.states.push_back({"StandOrRun", "", "Speed", {{"Stand", 0}, {"Walk", 0.3f}, {"Run", 1}}});
    c.states.push_back({"IdleOrRun", "", "Speed", {{"IdleForKeeper", 0}, {"Walk", 0.35f}, {"Run", 1}}});
    c.states.push_back(
        {"KeeperMoveHor", "", "HorSpeed", {{"ShuffleRight", 0}, {"Stand", 0.5f}, {"ShuffleLeft", 1}}});
    std::vector<StateDef> named = clipStates(keeperRig(), {"Walk", "ShuffleRight", "ShuffleLeft"});
    c.states.insert(c.states.end(), named.begin(), named.end());

    struct Set {
        const char* state;
        const char* flag;
    };
    const Set sets[] = {{"StandOrRun", "RunOrStandBool"},
                        {"KeeperMoveHor", "MoveHorOrStandBool"},
                        {"IdleOrRun", "RunOrIdleBool"}};
    auto& t = c.transitions;
    // Reset hands him back to the move set the game has switched on, upright running when none is.
    t.push_back({"", "IdleOrRun", {{"Reset", "if"}, {"RunOrIdleBool", "if"}}, std::nullopt, kBack});
    t.push_back({"", "KeeperMoveHor", {{"Reset", "if"}, {"MoveHorOrStandBool", "if"}}, std::nullopt, kBack});
    t.push_back({"", "StandOrRun", {{"Reset", "if"}}, std::nullopt, kBack});
    for (const char* from : {"StandOrRun", "KeeperMoveHor", "IdleOrRun", "Stand", "Idle", "IdleForKeeper"}) {
        for (const Set& s : sets) {
            if (std::string(from) != s.state) t.push_back(onBool(from, s.state, s.flag));
        }
    }
    for (const Set& s : sets)
        t.push_back(onTrigger(s.state, "KeeperStandSet", "StandTrigger"));
    for (const Set& s : sets)
        t.push_back({"KeeperStandSet", s.state, {{s.flag, "if"}}, 1.0f, kFade});
    return c;
}

// The menus' player model: idle, and a short show on each of the menu triggers.
ControllerDef menuController() {
    ControllerDef c{"anim/player_body", "Idle", {}, {}, {}};
    struct Show {
        const char* trigger;
        const char* state;
        const char* clip;
    };
    const Show shows[] = {{"awayAniTrigger", "MenuAway", "HandUp"},
                          {"homeAniTrigger", "MenuHome", "PlayerHappy1"},
                          {"normalTrigger", "MenuNormal", "Applaud"}};
    c.states.push_back({"Idle", "Idle"});
    for (const Show& s : shows) {
        c.parameters.push_back({s.trigger, "trigger"});
        c.states.push_back({s.state, s.clip});
        c.transitions.push_back({"Idle", s.state, {{s.trigger, "if"}}, std::nullopt, kFade});
        c.transitions.push_back({s.state, "Idle", {}, 0.9f, std::nullopt, 0.15f});
    }
    return c;
}

}  // namespace animgen
