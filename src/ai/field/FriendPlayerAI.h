#pragma once
#include "ai/StandStillAI.h"
#include "controls/AIStateKinds.h"

// The team-mates' default decision loop. A stand-in until the field-player AI is built; it tells the
// ball-control rules that a team-mate runs it.
class FriendPlayerAI : public StandStillAI, public FriendPlayerAIKind {};
