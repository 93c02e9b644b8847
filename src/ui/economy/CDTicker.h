#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// The wait until the next daily award, once a second from the server clock; empty without a career, before
// the server clock has answered and once the award is due.
class CDTicker : public engine::Component {
public:
    static constexpr int DAY = 86400;

    engine::Ref<engine::Text> txt;

    // The text for that server time and that last award; empty when the award is due.
    static std::string textFor(double nowServerSeconds, double dailyAwardTime);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine tick();
    void show();
    engine::RoutineHandle _routine;
};
