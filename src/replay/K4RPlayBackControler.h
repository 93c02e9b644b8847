#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/K4RReplayData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/tween/Tween.h"

class AniControler;
class Ball;
class K4RReplayManager;
class RevivePostEffect;

// The revive's rewind: the live kick frozen and its recording played backwards, from the last frame to
// the first, in 2.3 s of game time with a strong ease-out, under a distortion and scan lines on the
// gameplay camera. At the first frame the ball goes back to the physics and the kick is rebuilt in place.
class K4RPlayBackControler : public engine::Component {
public:
    static constexpr float playBackTime = 2.3f;

    // Rebuilds the kick in place once the rewind is done (the kick's rebuild-after-revive command).
    using Rebuild = std::function<void()>;

    // Puts the scan lines on the gameplay camera's object (the stadium's effect); the rewind drives the
    // material's "_Alpha" and removes the effect at its end.
    using ScanLines = std::function<engine::ScreenEffect*(engine::GameObject& camera)>;
    static constexpr const char* SCAN_LINE_ALPHA = "_Alpha";

    // Nothing while a rewind runs. The session counts as playing back from here on.
    static K4RPlayBackControler* create(std::shared_ptr<K4RReplayData> data, Rebuild rebuild,
                                        ScanLines scanLines = {});
    static K4RPlayBackControler* instance() { return _instance.get(); }

    std::shared_ptr<K4RReplayData> data;
    bool paused = false;

    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int value);
    bool isDone() const { return _isDone; }
    // The two screen effects' values at p in [0, 1].
    void updateParams(float p);

    int executionOrder() const override { return -100; }
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // The frame shown at p of the rewind (0 start, 1 end) of n frames: never past either end.
    static int frameAt(float p, int n);

private:
    void initScene();
    void freezeBody(engine::GameObject* body);
    void goToFrame(int value);
    void startEffects();
    void onPlayBackDone();

    static inline engine::Ref<K4RPlayBackControler> _instance;

    Rebuild _rebuild;
    ScanLines _scanLines;
    engine::Ref<K4RReplayManager> RM;
    engine::Ref<Ball> ballForReplay;
    engine::Ref<engine::GameObject> ballTail;
    engine::Ref<engine::Transform> keeperForReplay;
    engine::Ref<AniControler> keeperAni;
    std::vector<engine::Ref<engine::Transform>> enemeysForReplay;
    std::vector<engine::Ref<AniControler>> enemeysAni;
    std::vector<engine::Ref<engine::Transform>> friendsForReplay;
    std::vector<engine::Ref<AniControler>> friendsAni;
    std::vector<engine::Ref<engine::Transform>> wallsForReplay;
    engine::Ref<RevivePostEffect> postEffect;
    engine::Ref<engine::ScreenEffect> lineEffect;
    float _effectValue = 0;
    double _startTime = 0;
    int _currentFrame = 0;
    bool _isDone = false;
    bool _tailShown = false;
};
