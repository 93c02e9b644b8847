#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A small waiting panel: asked to close, it stays until at least a second after it appeared, then slides
// out and goes.
class AsynLoadingView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/AsynLoadingView";
    static constexpr float SHORTEST = 1.0f;

    bool needDestroy = false;
    bool _hiding = false;
    float _startTime = 0;

    static AsynLoadingView* instance() { return _instance.get(); }
    // Null when a panel is up already.
    static AsynLoadingView* create();
    // The panel goes as soon as it may; a new one can be made at once.
    static void close();
    void hide();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static inline engine::Ref<AsynLoadingView> _instance;
};
