#pragma once
#include "core/APlayer.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// What the keeper's decisions and its positioning both read.
namespace keeper_parts {

inline constexpr engine::Vector3 kDoor = GameConfig::doorPos;

inline engine::Vector3 flat(engine::Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

// The AI the player on go runs, when it is a T.
template <class T>
T* runs(const engine::GameObject* go) {
    const APlayer* p = go ? go->getComponent<APlayer>() : nullptr;
    return p ? p->currentAIAs<T>() : nullptr;
}

}  // namespace keeper_parts
