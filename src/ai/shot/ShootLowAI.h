#pragma once
#include "ai/shot/GroundShotRules.h"
#include "ai/shot/ShootAI.h"

// The ground shot: a ball at the feet, or one rolling or bouncing in at shin height. The animation
// (one of 21 left and right pairs) is chosen when the shot data is committed, so a first-time shot keeps
// the one its automatic data chose; the strike kind is read at the contact.
class ShootLowAI : public ShootAI {
public:
    bool needAvoidOverlap() const override { return true; }
    void initForward() override;
    float getShootTime() override { return groundShotTime(_shootAniName); }
    void setShootAniName() override;
    void onBallArriveFoot() override;
    bool checkCanTouchBall() override;
    ShootAction getShootAction() override { return groundShotAction(facts()); }

    bool isCurveShoot() const { return predicates().isCurveShoot(facts()); }
    bool isCross() const { return predicates().isCross(facts()); }
    bool isCross2() const { return predicates().isCross2(facts()); }
    bool isHeelShoot() const { return GroundShot::isHeelShoot(facts()); }
    bool isBackShoot() const { return GroundShot::isBackShoot(facts()); }
    bool isSkillShoot() const { return GroundShot::isSkillShoot(facts()); }
    bool isRunning() const { return GroundShot::isRunning(facts()); }
    bool isSideShoot() const { return GroundShot::isSideShoot(facts()); }
    bool isChipShoot() const { return GroundShot::isChipShoot(facts()); }
    bool isPushShoot() const { return GroundShot::isPushShoot(facts()); }
    // A team-mate stands within 30 degrees of the shot and the shot is not at the goal.
    bool isPass() const;
    // An opponent within 2 m, or the keeper within 4 m.
    bool isEnemeyNear() const;

protected:
    // The curve and cross tests the choice consults; the free kick has its own.
    virtual GroundShotPredicates predicates() const { return {}; }
    GroundShotFacts facts() const;
    void setBallPos();
};
