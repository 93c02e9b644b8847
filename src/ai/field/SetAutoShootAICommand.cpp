/*
 * Picks one of four shot states from the time left, the height of the contact and the way the pass
 * crosses the kicker, then gives that state its estimates and has the shot data filled in. The
 * session is optional: without one the SetToDoorShootDataCoomand branch is taken and nothing is
 * put in play.
 */
#include "ai/field/SetAutoShootAICommand.h"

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

// A pass crossing the line to goal nearly square, to a kicker facing the goal.
bool crossesInFront(const APlayer& player, const FakeMovingBall& pass) {
    const Vector3 pos = player.transform()->position();
    const Vector3 toGoal = MatchHelper::getNoYVec(GameConfig::doorPos - pos);
    const Vector3 passDir = MatchHelper::getNoYVec(-pass.moveDir);
    const float cross = Vector3::Angle(passDir, toGoal);
    // Reversing the pass direction does not change the answer, as the band is even about 90: with
    // 35 degrees it runs from 55 to 125, and a pass at 60 reads as 120.
    const bool square =
        cross >= 90 - SetAutoShootAICommand::CROSS_ANGLE && cross <= 90 + SetAutoShootAICommand::CROSS_ANGLE;
    return square &&
           Vector3::Angle(player.transform()->forward(), toGoal) <= SetAutoShootAICommand::CROSS_ANGLE;
}

ShootAI* installFor(APlayer& player, Vector3 contact, float time, FakeMovingBall* pass) {
    // The highest contact is tested first, so each later test only sees lower balls. For a
    // playerTall of 1.8, a contact at 1.2 gives the volley. A time of 0 skips the tests and gives
    // the low shot at any height.
    if (time != 0) {
        if (contact.y >= player.playerTall) return player.setAI<ShootBicycleAI>();
        if (contact.y >= 0.9f) return player.setAI<ShootVollyAI>();
        if (pass && crossesInFront(player, *pass)) return player.setAI<ShootDirectLowAI>();
    }
    return player.setAI<ShootLowAI>();
}

}  // namespace

void SetAutoShootAICommand::excute(APlayer& player, Vector3 contact, float time, FakeMovingBall* pass) {
    ShootAI* shot = installFor(player, contact, time, pass);
    shot->init();
    // Written after init(), so that whatever init() sets, these values stand.
    shot->estAcceptBallReachTime = time;
    shot->estAcceptBallPos = contact;
    KickSession* session = KickSession::instance();
    if (session && session->tooManyPass())
        AutoSetShootDataCommand().excute(&player, contact);
    else
        SetToDoorShootDataCoomand().excute(&player, contact);
    if (session) session->setPlaying(true);
}
