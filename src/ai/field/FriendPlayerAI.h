#pragma once
#include "controls/AIStateKinds.h"
#include "core/BaseAI.h"

// The team-mates' default decision loop. A stand-in until the field-player AI is built: it only tells
// the ball-control rules that a team-mate runs it.
class FriendPlayerAI : public BaseAI, public FriendPlayerAIKind {};
