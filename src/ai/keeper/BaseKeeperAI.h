#pragma once
#include <functional>
#include <vector>

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BaseAI.h"
#include "core/Keeper.h"
#include "core/MovePredict.h"
#include "core/PlayerActForKeeper.h"
#include "core/PlayerMove.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class KickSession;

// The base of every keeper state: the state base with the keeper-typed views of his body.
class BaseKeeperAI : public BaseAI {
public:
    engine::Ref<Keeper> keeper;  // null on a body that is no keeper
    engine::Ref<PlayerActForKeeper> playerActForKeeper;

    void awake() override;
    void onDestroy() override;

protected:
    // The next state on this body: the old one's onReplace, then the new one, whose fields the caller
    // sets before its init. Null without a body.
    template <class T>
    T* setAI() {
        return player ? player->setAI<T>() : nullptr;
    }

    static KickSession* session();
    engine::Vector3 myPos() const { return myTrans->position(); }
    engine::Vector3 ballPos() const;
    engine::Vector3 ballVel() const;
    // The hard-contact sound, at most once per 0.5 s across the keeper's states, recorded for the replay.
    void playHardContactSound(float ballSpeed) const;
    // The model's mirroring undone.
    void unmirror() const;
    // Speed-driven animation on or off.
    void setAniBySpeed(bool value) const;
    void setMoveType(int type) const;

    // Assigns the relays' handlers to this state; they are taken off again when it is destroyed, unless
    // a later state has assigned its own by then.
    void listenToHands(const std::vector<engine::Ref<KeeperHand>>& hands,
                       const std::function<void(KeeperHand&)>& onHit,
                       const std::function<void(KeeperHand&)>& onExit = nullptr);

private:
    struct HandListener;
    void stopListeningToHands();

    std::vector<engine::Ref<KeeperHand>> _heardHands;
    // What the relays' listeners call, the latest listenToHands's.
    std::function<void(KeeperHand&)> _onHandHit;
    std::function<void(KeeperHand&)> _onHandExit;
};
