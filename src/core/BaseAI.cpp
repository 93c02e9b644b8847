#include "core/BaseAI.h"

#include <utility>

#include "core/APlayer.h"
#include "core/BasePlayer.h"
#include "core/PlayerAct.h"
#include "core/PlayerMove.h"
#include "engine/core/Log.h"

void BaseAI::awake() {
    moveComp = getComponent<PlayerMove>();
    myTrans = transform();
    myRig = getComponent<engine::Rigidbody>();
    playerAct = getComponent<PlayerAct>();
    player = getComponent<APlayer>();
    basePlayer = dynamic_cast<BasePlayer*>(player.get());
}

void BaseAI::onDestroy() {
    for (const Registration& r : _touchHandlers) {
        if (BallTrigger* t = r.trigger.get())
            (r.stay ? t->onHitBallStayHandler : t->onHitBallHandler).remove(r.token);
    }
    _touchHandlers.clear();
}

void BaseAI::addHitBallHandler(BallTrigger::Handler handler) {
    addTouchHandler(false, std::move(handler));
}

void BaseAI::addHitBallStayHandler(BallTrigger::Handler handler) {
    addTouchHandler(true, std::move(handler));
}

void BaseAI::addTouchHandler(bool stay, BallTrigger::Handler handler) {
    BallTrigger* t = player ? player->trigger.get() : nullptr;
    if (!t) {
        engine::Log::error("BaseAI on " + name() + ": no ball sensor for a touch handler");
        return;
    }
    // A state already gone when a copied list reaches its handler is skipped.
    engine::Ref<BaseAI> self(this);
    auto call = [self, handler = std::move(handler)](BallTrigger& trigger, TouchPoint point) {
        if (self) handler(trigger, point);
    };
    BallTrigger::Handlers& list = stay ? t->onHitBallStayHandler : t->onHitBallHandler;
    _touchHandlers.push_back({t, stay, list.add(std::move(call))});
}
