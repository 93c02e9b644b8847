/*
 * Chooses how the keeper reacts to a conceded goal. A routine gathers facts about him, the ball
 * and the nearer post into a GoalFacts record, KeeperSaveRules::goalReaction turns that into one
 * of three reactions, and the matching AI is set and started.
 */
#include "ai/keeper/KeeperAIWhenGoal.h"

#include "ai/keeper/KeeperHeadHitPostAI.h"
#include "ai/keeper/KeeperReactions.h"
#include "ai/keeper/KeeperSadAI.h"
#include "ai/keeper/KeeperSaveRules.h"
#include "ai/keeper/KeeperSlideAI.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"

using engine::Vector3;

void KeeperAIWhenGoal::init() {
    startRoutine(choose());
}

engine::Routine KeeperAIWhenGoal::choose() {
    // The facts are read after this wait, so they describe the keeper and ball two frames after
    // init and not at the call itself.
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    const Vector3 me = myPos();
    const Vector3 forward = myTrans->forward();
    KeeperSaveRules::GoalFacts f;
    f.postAhead = KeeperReactions::postAhead(me, forward, 2.5f);
    f.speed = myRig->velocity().magnitude();
    f.maxSpd = keeper ? keeper->maxSpd : 5;
    f.forward = forward;
    const Vector3 toBall = MatchHelper::getNoYVec(ballPos() - me);
    f.ballAngle = Vector3::Angle(toBall, forward);
    f.ballDis = toBall.magnitude();
    f.keeperZ = me.z;
    f.doorZ = GameConfig::doorPos.z;
    const KickSession* s = session();
    // Without a session the goal time counts as 0, so sinceGoal becomes the whole running time.
    f.sinceGoal = engine::Time::time() - (s ? s->winTime : 0.0f);
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const engine::Transform* left = objects ? objects->leftPostTrans.get() : nullptr;
    const engine::Transform* right = objects ? objects->rightPostTrans.get() : nullptr;
    const engine::Transform* post = left;
    // Comparing squared distances is enough to find the nearer post. If the left one is missing
    // the right is taken, and if both are missing, postDis and postAngle keep the defaults of
    // GoalFacts.
    if (!post || (right && (right->position() - me).sqrMagnitude() < (left->position() - me).sqrMagnitude()))
        post = right;
    if (post) {
        const Vector3 toPost = MatchHelper::getNoYVec(post->position() - me);
        f.postDis = toPost.magnitude();
        f.postAngle = Vector3::Angle(toPost, forward);
    }
    switch (KeeperSaveRules::goalReaction(f)) {
        case KeeperSaveRules::GoalReaction::SLIDE:
            setAI<KeeperSlideAI>()->init();
            break;
        case KeeperSaveRules::GoalReaction::HEAD_HIT_POST:
            setAI<KeeperHeadHitPostAI>()->init();
            break;
        case KeeperSaveRules::GoalReaction::SAD:
            setAI<KeeperSadAI>()->init();
            break;
    }
}
