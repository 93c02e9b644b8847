#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// The pitch's ground material: the kick's (or the replay's) ground in its normal shade, its close-up
// shade while the player aims on the magnified ball, and its celebration shade.
class GroundManager : public engine::Component {
public:
    static GroundManager* instance() { return _instance.get(); }

    int currentGround = -1;
    bool _inited = false;

    // Once per ground: shows the kick's ground and follows the big-ball view.
    void init();
    void useBigBallGround(bool value);
    void useCeleGround();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void show(const char* kind);
    static inline engine::Ref<GroundManager> _instance;
    engine::Event<>::Token _startToken = 0;
    engine::Event<>::Token _endToken = 0;
};
