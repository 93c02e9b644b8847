#pragma once
#include "ai/StandStillAI.h"

// An opponent heading the ball clear; a chasing team-mate of the user steps away from him. A stand-in
// until the field-player AI is built.
class EnemeyHeadKickOutAI : public StandStillAI {};
