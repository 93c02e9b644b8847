#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// An opponent's standing header clearing a ball at head height: he turns so that it does not go towards
// his own goal, heads it away hard and high, and recovers. It never freezes.
class EnemeyHeadKickOutAI : public BaseAI {
public:
    static constexpr float DANGER_RAY = 35;  // m

    bool _isDanger = false;
    engine::Vector3 kickDir{0.0f, 0.0f, 0.0f};

    void init() override;
    void setKickDir();
    std::string getShootAniName() const;
    void switchAIBack();

private:
    engine::Routine playAni();
    engine::Routine onShootAniDone();
    bool dangerous(engine::Vector3 dir) const;
    bool _aniDoneStarted = false;
};
