#pragma once
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

class APlayer;
class BaseAI;
class BasePlayer;
class KickSession;

// Small shared steps of the shot, dribble and defence states.
namespace StateUtil {

engine::Vector3 flat(engine::Vector3 v);
float flatDis(engine::Vector3 a, engine::Vector3 b);

// The foot's "ShoesBottom" point (the left leg first); null on a body without legs.
engine::Transform* shoe(const BasePlayer* body, bool left);
// The shoe of the foot an animation name kicks with: "_L" the left, anything else the right.
engine::Transform* kickingShoe(const BasePlayer* body, std::string_view aniName);

// The ball's sound and its replay event (kind 3 at the last recorded frame) while a recording runs.
void playBallSound(std::string_view clip, float volume);

// Turns the body to face dir (flat) the shortest way; a zero dir leaves it. The tween dies with it.
engine::Tween::Ptr faceTween(engine::Transform* body, engine::Vector3 dir, float duration, float delay = 0);
// Faces dir at once; a zero dir leaves the facing.
void face(engine::Transform& body, engine::Vector3 dir);

// Installs T on the player and runs its init.
template <class T>
T* install(APlayer& player);

// The state's player's default state (PlayerRestoreAI), installed and started.
void restore(BaseAI& state);

// The body's flat speed.
float flatSpeed(const BaseAI& state);

}  // namespace StateUtil

#include "core/APlayer.h"

template <class T>
T* StateUtil::install(APlayer& player) {
    T* state = player.setAI<T>();
    state->init();
    return state;
}
