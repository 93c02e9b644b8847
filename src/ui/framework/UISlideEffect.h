#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/framework/SlideDirection.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

// A panel that slides in from one side and out to it again, optionally fading, optionally taking the
// whole screen with it when it is out. While it moves the screen takes no touch.
class UISlideEffect : public engine::Component {
public:
    engine::Vector3 _orgLocalPos{0, 0, 0};
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _cg;
    float duration = 0.7f;
    bool autoShow = true;
    SlideDirection showEffect = SlideDirection::rightToLeft;
    float delay = 0;
    bool stillEnableAfterHide = false;
    engine::Ease showEase = engine::Ease::OutSine;
    engine::Ease hideEase = engine::Ease::OutSine;
    bool showWithAlpha = false;
    bool fadeWithAlpha = false;
    bool autoHide = false;
    bool controlRootCanvas = true;
    bool _isHide = false;
    engine::Tween::Ptr _tween;
    float hideOffsetRatio = 1;

    void show();
    void show(SlideDirection effect);
    void hide(bool destroyWhenDone);
    void hide(SlideDirection effect, bool destroyWhenDone);
    engine::Vector3 getHideLocalPos(SlideDirection effect) const;
    void to(engine::Vector3 target, bool destroyWhenDone, engine::Ease ease);

    void start() override;

private:
    void done(bool destroyWhenDone);
    void setHitTesting(bool on);

    engine::Tween::Ptr _fade;
    bool _hiddenByAlpha = false;  // a finished hide left the panel's alpha at 0
};

// The slide of the hub's pages: a page out of sight is deactivated rather than destroyed, and no fade.
class UISlideEffectForMainView : public engine::Component {
public:
    engine::Vector3 _orgLocalPos{0, 0, 0};
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _cg;
    float duration = 0.7f;
    SlideDirection showEffect = SlideDirection::rightToLeft;
    float delay = 0;
    engine::Ease showEase = engine::Ease::OutSine;
    engine::Ease hideEase = engine::Ease::OutSine;
    bool _haveOrgLocalPos = false;
    bool _isHide = false;
    engine::Tween::Ptr _tween;
    float hideOffsetRatio = 1;

    void show();
    void show(SlideDirection effect);
    // destroyWhenDone has no effect: a page is only hidden.
    void hide(bool destroyWhenDone);
    void hide(SlideDirection effect, bool destroyWhenDone);
    engine::Vector3 getHideLocalPos(SlideDirection effect);
    // The rest place, taken at the first use.
    engine::Vector3 orgLocalPos();

    void awake() override;

private:
    void to(engine::Vector3 target, engine::Ease ease);
};
