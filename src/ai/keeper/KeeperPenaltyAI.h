#pragma once
#include "ai/StandStillAI.h"

// The keeper's first state for a penalty. A stand-in until the keeper AI is built.
class KeeperPenaltyAI : public StandStillAI {};
