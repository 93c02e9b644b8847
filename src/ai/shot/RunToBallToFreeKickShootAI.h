#pragma once
#include "ai/field/RunToBallToAcceptAI.h"

// The kicker's first state of a two-man free kick: he runs onto his partner's touch. A stand-in until the
// shot AI is built.
class RunToBallToFreeKickShootAI : public RunToBallToAcceptAI {};
