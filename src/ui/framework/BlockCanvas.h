#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The input blocker of the run: while its full-screen transparent "viewBG" is up, no touch reaches the
// screens below. One per run, kept across scenes; a scene that carries another removes that copy.
class BlockCanvas : public engine::Component {
public:
    static constexpr const char* LAYOUT = "commonui/BlockCanvas";
    static constexpr const char* VIEW_BG = "viewBG";
    static constexpr float SHORTEST = 0.135f;  // seconds a show of no length blocks

    static BlockCanvas* instance() { return _instance.get(); }

    // Blocks until time seconds from now (SHORTEST for 0 or less), replacing any earlier deadline.
    void show(float time);
    void hide();
    bool isBlocking() const;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void bindToUICamera();

    engine::Ref<engine::GameObject> _viewBG;
    bool _duplicate = false;
    engine::Event<const std::string&>::Token _sceneLoaded = 0;

    static inline engine::Ref<BlockCanvas> _instance;
};

// On a screen's canvas: the screen shows 0.085 s after it was made and ignores touches for 0.135 s, so
// the tap that opened it cannot also hit it.
class DelayShow : public engine::Component {
public:
    static constexpr float REVEAL = 0.085f;

    void start() override;
};
