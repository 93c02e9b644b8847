#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Puts the ground material of the kick on the pitch, reached through instance(). A stand-in until the
// stadium dressing is built: the pitch keeps its one grass, so switching grounds changes nothing.
class GroundManager : public engine::Component {
public:
    static GroundManager* instance() { return _instance.get(); }

    // Once per instance: the kick's ground (the recording's in a replay) on the pitch.
    virtual void init() {}
    // The aiming ground (true) or the kick's own (false).
    virtual void useBigBallGround(bool /*on*/) {}
    // The ground of the title celebration.
    virtual void useCeleGround() {}

    void awake() override {
        if (!_instance) _instance = this;
    }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

private:
    static inline engine::Ref<GroundManager> _instance;
};
