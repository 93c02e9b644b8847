#pragma once
#include "ai/StandStillAI.h"

// End-of-kick reaction: an opponent applauding his keeper's save. A stand-in until the field-player AI is
// built.
class ApplaudToKeeperAI : public StandStillAI {};
