#pragma once
#include "engine/core/Component.h"

// Where every shot turns into ball motion. An empty shell on the ball until the shot launch is built.
class Shoot : public engine::Component {};
