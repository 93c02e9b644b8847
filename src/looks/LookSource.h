#pragma once
#include <string>

#include "career/K4RGlobalStatusVO.h"

namespace engine {
class GameObject;
}  // namespace engine

// Where a body's looks come from: the recording in a replay, the career for the player's striker in the
// league and event kicks, a seeded draw for everybody else. Shared by the dressing components.
namespace LookSource {

// The body is the kick's striker and its looks are the career's (LEAGUE and EVENTS only).
bool isCareerKicker(const engine::GameObject& body);
// The career record the striker's looks come from; null outside a career.
const K4RGlobalStatusVO* career();
// A team-mate (its APlayer says so); bodies without one dress as opponents.
bool isFriend(const engine::GameObject& body);
// The body's index in the session's team-mate or opponent list, -1 when absent: the seed of its draws.
int seedOf(const engine::GameObject& body);
// The side's team is one of the dark-skinned ones (league and event kicks only).
bool darkSkinnedTeam(bool isFriend);
// A look index from outside (a save, a recording) made safe: value when it is in [0, count), else the
// nearest end (0 when there is nothing to choose from).
int clampIndex(int value, int count);

}  // namespace LookSource
