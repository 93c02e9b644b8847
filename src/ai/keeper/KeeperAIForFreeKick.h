#pragma once
#include "ai/keeper/KeeperAI.h"

// The keeper's first state for a free kick with a wall. A stand-in until the keeper AI is built.
class KeeperAIForFreeKick : public KeeperAI {};
