#pragma once
#include "core/BaseAI.h"

// An opponent's state with no behaviour of its own; nothing installs it.
class EnemeyPlayerInitAI : public BaseAI {};
