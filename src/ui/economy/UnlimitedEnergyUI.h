#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The panel of a bought period of unlimited energy, with the time it has left; hidden otherwise.
class UnlimitedEnergyUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> childPart;
    engine::Ref<engine::Text> leftTimeTxt;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine subscribeNextFrame();
    engine::Routine countdown();
    void onChange();

    engine::RoutineHandle _countdown;
    engine::Event<>::Token _token = 0;
    bool _subscribed = false;
};
