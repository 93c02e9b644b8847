#pragma once
#include <optional>

#include "core/KickLevelData.h"
#include "core/KickReferee.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class Ball;
class BallBody;
class KickSession;

// The kick's referee: from the first shot on, every tenth counted late step while the ball is in free
// play, it ends a kick marked won or lost and adds its own lose rules (the ball stopped or rolling back,
// everyone passed, too slow after ten seconds, out of the camera's view); the end-of-kick handler of
// the game mode takes over from there. Switched off in a replay.
class KickStatusManager : public KickReferee {
public:
    static constexpr int CHECK_EVERY = 10;      // counted late steps
    static constexpr float RULES_AFTER = 1.5f;  // seconds of free play before the lose rules
    static constexpr float SLOW_AFTER = 10.0f;  // seconds before a slow ball ends the kick

    static KickStatusManager* instance() { return _instance.get(); }

    engine::Vector3 _orgBallPos{0.0f, 0.0f, 0.0f};
    // A copy: a developer reset drops the generator's object while the kick still runs.
    std::optional<KickLevelData> _levelData;
    engine::Ref<BallBody> _ballRig;
    engine::Ref<engine::Transform> _ballTrans;
    engine::Ref<engine::Transform> _doorTrans;
    bool _isGoalAttempt = false;
    engine::Ref<KickSession> GS;
    engine::Ref<Ball> ballComp;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> door;
    int _frame = 1;
    bool playedSound = false;
    float passedTime = 0;  // seconds of free play after the shot
    int frontTime = 0;
    int stopTime = 0;
    bool _paused = false;

    const KickLevelData* levelData() const { return _levelData ? &*_levelData : nullptr; }

    // The counters from the start; also after a revive.
    void init();
    // Ends the kick and hands it to the end-of-kick handler of the game mode; win is only logged.
    void onGameOver(bool win);
    // The lose rules; each read advances the counters of the rules that wait for checks in a row.
    bool shoudBeLose();

    void start() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override { _paused = paused; }
    void onDestroy() override;

private:
    bool guardPasses() const;
    void check();
    bool restingOrRollingBack(engine::Vector3 v, float m, engine::Vector3 pos);
    bool kickKindLoses(engine::Vector3 v, engine::Vector3 pos) const;
    float ballSqrSpeed() const;
    bool isKind(KickType kind) const { return _levelData && _levelData->kickType == kind; }

    static inline engine::Ref<KickStatusManager> _instance;
};
