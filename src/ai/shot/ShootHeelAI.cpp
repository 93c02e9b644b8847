/*
 * Picks the heel animation from the kicker's right side and the expected contact point.
 */
#include "ai/shot/ShootHeelAI.h"

void ShootHeelAI::setShootAniName() {
    _shootAniName = StrikeRules::heel(myTrans->position(), myTrans->right(), estAcceptBallPos);
}
