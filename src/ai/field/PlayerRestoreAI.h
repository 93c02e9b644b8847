#pragma once
#include "core/BaseAI.h"

// Returns a player to his side's default state, or to his end-of-kick reaction once the kick is decided.
// A stand-in until the field-player AI is built: it hands over in its init.
class PlayerRestoreAI : public BaseAI {
public:
    void init() override;
};
