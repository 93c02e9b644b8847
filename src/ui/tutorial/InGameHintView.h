#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class KickSession;

// The hint shown on one early kick: the shot control is off while it is open and comes back when it
// closes, by its button only.
class InGameHintView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/InGameHintView";

    static InGameHintView* create();

    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The kick whose control it took; a scene unloaded under the hint takes its kick with it.
    engine::Ref<KickSession> _session;
};
