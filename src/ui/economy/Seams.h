#pragma once

namespace engine {
class GameObject;
}
struct K4REventMatchVO;
struct K4RFreeKickMatchVO;

// What these screens open of other screen families and of the kick's start commands, in one place.

// The match preparation screen, for an event match or a free-kick level (exactly one given).
void openPrepareMatch(const K4REventMatchVO* eventVO, const K4RFreeKickMatchVO* freekickVO);
// The player level screen after a won side-mode match: it shows the star points already paid and goes on
// to the hub.
void openPlayerLevel(int addedStarPoints);
// A team strength widget (the league tables' TeamStars), in half stars.
void showTeamStars(engine::GameObject* widget, int halfStars);
// The kick scene's start commands of the mini-games and of a training level; a training start answers
// whether it was taken (false, logged, when the game has no way into it).
void startDartKick();
void startCoinKick();
bool startTraining(int level);
