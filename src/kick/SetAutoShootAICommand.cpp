/*
 * Chooses the shot for a ball that is about to reach the player, installs the matching state and
 * prepares the shot data. The facts are gathered first and judged by autoShootKind, which depends
 * on nothing else. The session is set playing last, once state and data are ready.
 */
#include "kick/SetAutoShootAICommand.h"

#include <cmath>

#include "ai/shot/ShootBicycleAI.h"
#include "ai/shot/ShootDirectLowAI.h"
#include "ai/shot/ShootLowAI.h"
#include "ai/shot/ShootVollyAI.h"
#include "controls/AutoSetShootDataCommand.h"
#include "controls/FakeMovingBall.h"
#include "controls/SetToDoorShootDataCoomand.h"
#include "core/APlayer.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"

using engine::Vector3;

namespace {

template <class T>
ShootAI* install(APlayer& player) {
    T* state = player.setAI<T>();
    state->init();
    return state;
}

}  // namespace

// The first match wins. A time of 0 gives a low shot whatever the height. The bicycle test
// precedes the volley test: contact at 1.9 for a player 1.8 tall is a bicycle kick. A direct low
// shot needs a scripted pass running roughly across the line to the goal and a player facing the
// goal.
AutoShootKind autoShootKind(const AutoShootFacts& f) {
    if (f.t == 0) return AutoShootKind::LOW;
    if (f.contactHeight >= f.playerTall) return AutoShootKind::BICYCLE;
    if (f.contactHeight >= SetAutoShootAICommand::VOLLY_HEIGHT) return AutoShootKind::VOLLY;
    if (f.scriptedPass && std::abs(f.passAngleToGoal - 90) <= SetAutoShootAICommand::DIRECT_ACROSS_ANGLE &&
        f.facingAngleToGoal <= SetAutoShootAICommand::DIRECT_FACING_ANGLE)
        return AutoShootKind::DIRECT_LOW;
    return AutoShootKind::LOW;
}

void SetAutoShootAICommand::excute(APlayer& player, Vector3 estPos, float t, FakeMovingBall* fakeBall) {
    _estPos = estPos;
    _player = &player;
    const engine::Transform& trans = *player.transform();
    startForward = trans.forward();
    touchPoint = getTouchPoint(player);

    const Vector3 toGoal = MatchHelper::getNoYVec(GameConfig::doorPos - trans.position());
    AutoShootFacts f;
    f.t = t;
    f.contactHeight = estPos.y;
    f.playerTall = player.playerTall;
    f.scriptedPass = fakeBall != nullptr;
    // Without a fake ball the pass angle isn't set, and autoShootKind doesn't read it because
    // scriptedPass is false.
    if (fakeBall) f.passAngleToGoal = Vector3::Angle(toGoal, MatchHelper::getNoYVec(fakeBall->moveDir));
    f.facingAngleToGoal = Vector3::Angle(toGoal, MatchHelper::getNoYVec(startForward));

    ShootAI* shot = nullptr;
    // Each of the four kinds installs a state, so shot is set when it is used below.
    switch (autoShootKind(f)) {
        case AutoShootKind::LOW:
            shot = install<ShootLowAI>(player);
            break;
        case AutoShootKind::BICYCLE:
            shot = install<ShootBicycleAI>(player);
            break;
        case AutoShootKind::VOLLY:
            shot = install<ShootVollyAI>(player);
            break;
        case AutoShootKind::DIRECT_LOW:
            shot = install<ShootDirectLowAI>(player);
            break;
    }
    // The shot state reads these in its later steps, after its init.
    shot->estAcceptBallReachTime = t;
    shot->estAcceptBallPos = estPos;

    KickSession* session = KickSession::instance();
    // After too many passes, or when they are not, a different command fills in the shot data;
    // without a session it is the one aimed at the goal.
    if (session && session->tooManyPass())
        AutoSetShootDataCommand().excute(&player, estPos);
    else
        SetToDoorShootDataCoomand().excute(&player, estPos);
    if (session) session->setPlaying(true);
}
