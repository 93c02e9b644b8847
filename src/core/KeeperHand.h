#pragma once
#include "engine/core/Component.h"

// Marks a hand or leg collider of the keeper: the ball's contact rules tell hand saves from body blocks
// by it.
class KeeperHand : public engine::Component {};
