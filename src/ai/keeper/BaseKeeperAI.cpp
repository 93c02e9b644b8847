/*
 * Gives the keeper states shared access to the ball, the animation and the hand relays.
 * listenToHands stores the callbacks in the state and puts a small HandListener on each hand,
 * which looks the callback up when the ball touches. onDestroy takes those listeners off before
 * the base cleans up, recognising its own by owner id, so a state that ends late does not silence
 * its successor.
 */
#include "ai/keeper/BaseKeeperAI.h"

#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallCollision.h"
#include "core/KickSession.h"
#include "core/KickSound.h"
#include "core/MovePredict.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "services/SoundManager.h"

using engine::Vector3;

namespace {

constexpr float kSoundGap = 0.5f;  // seconds between two hard-contact sounds

}  // namespace

void BaseKeeperAI::awake() {
    BaseAI::awake();
    keeper = dynamic_cast<Keeper*>(player.get());
    playerActForKeeper = dynamic_cast<PlayerActForKeeper*>(playerAct.get());
}

// A relay's handler that knows its state: it calls nothing once the state is gone.
// Small enough for std::function's own room: the handlers themselves stay in the state.
struct BaseKeeperAI::HandListener {
    engine::Ref<BaseKeeperAI> owner;  // its id tells whose it is, also while the state is destroyed
    bool exit = false;
    void operator()(KeeperHand& hand) const {
        const BaseKeeperAI* state = owner.get();
        if (!state) return;
        // Copied before the call, because the callback may assign new handlers to the state, and
        // that would destroy the function while it runs.
        const std::function<void(KeeperHand&)> fn = exit ? state->_onHandExit : state->_onHandHit;
        if (fn) fn(hand);
    }
};

void BaseKeeperAI::onDestroy() {
    stopListeningToHands();
    BaseAI::onDestroy();
}

void BaseKeeperAI::listenToHands(const std::vector<engine::Ref<KeeperHand>>& hands,
                                 const std::function<void(KeeperHand&)>& onHit,
                                 const std::function<void(KeeperHand&)>& onExit) {
    // Listeners from an earlier call read these same fields, so hands already listened to switch
    // to the new callbacks as well. Without onExit, their exit listeners stay in place but call
    // nothing.
    _onHandHit = onHit;
    _onHandExit = onExit;
    _heardHands.reserve(_heardHands.size() + hands.size());
    for (const auto& hand : hands) {
        if (!hand) continue;
        if (onHit) hand->onHitBallHandler = HandListener{this, false};
        if (onExit) hand->onHitBallExitHandler = HandListener{this, true};
        // Hands add up over several calls. One listed twice does no harm, since the second pass of
        // stopListeningToHands finds its handlers already cleared.
        _heardHands.push_back(hand);
    }
}

void BaseKeeperAI::stopListeningToHands() {
    auto mine = [this](const KeeperHand::HitDelegate& d) {
        // target gives null for an empty handler or one of another type, so neither is taken for
        // this state's own.
        const auto* l = d.target<HandListener>();
        return l && l->owner.id() == objectId();
    };
    for (const auto& hand : _heardHands) {
        if (!hand) continue;
        if (mine(hand->onHitBallHandler)) hand->onHitBallHandler = nullptr;
        if (mine(hand->onHitBallExitHandler)) hand->onHitBallExitHandler = nullptr;
    }
    _heardHands.clear();
}

KickSession* BaseKeeperAI::session() {
    return KickSession::instance();
}

Vector3 BaseKeeperAI::ballPos() const {
    return ballTrans ? ballTrans->position() : Vector3::zero;
}

Vector3 BaseKeeperAI::ballVel() const {
    return ballRig ? ballRig->velocity() : Vector3::zero;
}

void BaseKeeperAI::playHardContactSound(float ballSpeed) const {
    if (ballSpeed <= 2 || !ball) return;
    auto* collision = ball->getComponent<BallCollision>();
    if (!collision) return;
    const float now = engine::Time::time();
    // The time is kept on the ball's collision component, so the gap holds across a change of
    // state. A contact refused here does not renew it.
    if (now - collision->hitKeeperTime <= kSoundGap) return;
    collision->hitKeeperTime = now;
    // Volume grows with speed: 15 gives 0.5, and 30 or more gives full volume.
    KickSound::playSound(SoundManager::keeperHitBallSound, engine::Mathf::Clamp01(ballSpeed / 30));
}

void BaseKeeperAI::unmirror() const {
    if (!player || !player->playerTrans) return;
    Vector3 s = player->playerTrans->localScale();
    // Mirroring is a negative x scale, so taking the absolute value keeps the size and changes
    // nothing on an unmirrored model.
    s.x = engine::Mathf::Abs(s.x);
    player->playerTrans->setLocalScale(s);
}

void BaseKeeperAI::setAniBySpeed(bool value) const {
    if (playerAct) playerAct->setAniControlBySpeed(value);
}

void BaseKeeperAI::setMoveType(int type) const {
    if (playerActForKeeper) playerActForKeeper->setMoveType(type);
}
