#pragma once
#include <functional>
#include <string_view>

#include "core/APlayer.h"
#include "core/BaseAI.h"
#include "core/MatchHelper.h"
#include "engine/math/Vector3.h"

struct KickLevelData;
class KickSession;

// What the field players' states share: installing the next state, the kick's session and level data,
// and waits that always end.
namespace fieldai {

// The framework's three steps where the installer sets no field: setAI, then init.
template <class T>
T* install(APlayer& player) {
    T* state = player.setAI<T>();
    state->init();
    return state;
}

inline engine::Vector3 flat(engine::Vector3 v) {
    return MatchHelper::getNoYVec(v);
}
inline float angle(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Angle(a, b);
}
// b turned about the vertical by degrees.
engine::Vector3 turned(engine::Vector3 b, float degrees);

// Null outside a kick and in a replay.
KickSession* session();
// The current kick's level data, or null.
const KickLevelData* levelData();
bool isPassKick();
// The state's body is this player: the kicker, the last to touch the ball, ...
bool isPlayer(const BaseAI& state, const engine::GameObject* go);
// The body's current state when it is a T.
template <class T>
T* stateOf(const engine::GameObject* go) {
    const APlayer* p = go ? go->getComponent<APlayer>() : nullptr;
    return p ? p->currentAIAs<T>() : nullptr;
}

// Seconds an animation may run past its length before the state stops waiting for its end.
inline constexpr float ANI_END_MARGIN = 0.5f;
// Seconds a state waits for its body to land before it carries on as if it had.
inline constexpr float LANDING_WAIT = 3.0f;

// onDone made to run once, never after the state was replaced; should nobody call it (an animation end
// that is never heard), it runs anyway, with a warning, after wait seconds of the state's unfrozen time.
// The warning names the wait as what followed by aniName. The call that comes back is small: copying it
// allocates nothing.
std::function<void()> endOnce(BaseAI& state, std::function<void()> onDone, float wait, std::string_view what,
                              std::string_view aniName = {});

enum class Fade { NONE, NORMALIZED, FIXED };
// Plays (or cross-fades to) the animation state and calls onDone once when it ends, never after the state
// was replaced. Should its end never be heard (another request took the animator, the state is missing),
// onDone still comes, with a warning, after the animation's length plus ANI_END_MARGIN of the state's
// unfrozen time.
void playThen(BaseAI& state, std::string_view aniName, std::function<void()> onDone, Fade fade = Fade::NONE,
              float fadeValue = 0);
// The length of the body's animator state, 0 when it has none.
float aniLength(const BaseAI& state, std::string_view aniName);
// Switches the body's animator on when something switched it off.
void enableAnimator(BaseAI& state);

// An opponent the user's striker brushes past before the ball is in play: within 0.55 m of a striker
// running faster than sqrt(2) m/s he is pushed to the side, staggering (true, handed over) when he faces
// the push, else slid aside this frame (false).
bool pushedAwayByKicker(BaseAI& state);
// An opponent intercepting the scripted incoming pass before the ball is in play: a slide or an urgent
// first touch at the ball's place 0.1 s ahead; true when handed over. startTime: when his state started.
bool interceptScriptedPass(BaseAI& state, float startTime);

}  // namespace fieldai
