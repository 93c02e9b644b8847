#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The shared state of one kick: one per load of "KickScene", reached through instance().
// The statics carry the mode and the tutorial level across scene loads.
class KickSession : public engine::Component {
public:
    using NoParamDelegate = engine::Event<>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    // developmentLevel: a tutorial level forced for development runs, -1 for none.
    explicit KickSession(int developmentLevel = -1) : forceLevel(developmentLevel) {}

    static inline KickGameMode mode = KickGameMode::TUTO;
    static inline bool canUseForceLevel = true;
    static inline bool isReplay = false;

    // A recording plays: this kick's instant replay or rewind, or a saved replay.
    static bool playingRecording() { return isReplay || mode == KickGameMode::REPLAY; }

    // Null in a replay and outside a kick scene.
    static KickSession* instance() { return _instance.get(); }
    // Back to the values at the first use of the class.
    static void resetStatics();

    NoParamDelegate onLifeChangeHander;
    NoParamDelegate onReviveHandler;
    NoParamDelegate onRecieveBallHandler;
    NoParamDelegate onTouchBigBallStart;
    NoParamDelegate onTouchBigBallEnd;

    int forceLevel = -1;
    bool isControlEnable = true;
    engine::Vector2 touchPoint{0.0f, 0.0f};  // where the boot meets the ball, in ball radii
    engine::Vector3 shootDir{0.0f, 0.0f, 0.0f};
    float powerPercent = 0;
    engine::Vector3 firstFreeKicDir{0.0f, 0.0f, 0.0f};
    float shootTime = 0;
    int shootedNum = 0;
    bool choosedTouchPoint = false;
    bool touchedBigBall = false;
    bool playShootingAni = false;
    bool isAcceptingBall = false;
    bool isDribble = false;
    bool hitKeeper = false;
    bool isFirstBallReady = false;
    bool isEnemeyDribble = false;
    bool isDribbleToShoot = false;
    ShootType lastAction = ShootType::NONE;
    engine::Vector3 realBallPos{0.0f, 0.0f, 0.0f};
    int passNum = 0;
    engine::Vector3 playerVelAfterAcceptBall{0.0f, 0.0f, 0.0f};
    int playerControlTime = 0;  // a goal counts only above 0
    bool isOutBaseLine = false;
    engine::Vector3 outBaseLinePos{0.0f, 0.0f, 0.0f};
    bool hitPlayer = false;
    bool dontCatchBall = false;
    bool isPlayingAni = false;
    bool getBallEffect = false;
    bool kickBallEffect = false;
    bool isSessionEnd = false;
    std::map<int, bool> usedFriendNumbers;
    std::map<int, bool> usedEnemeyNumbers;
    bool isKickBallOut = false;
    // Long before any kick until the ball hits the goal or the keeper: "just after a hit" rules read
    // the time since, and a kick played in the game's first second has had none.
    static constexpr float NEVER_HIT = -1000.0f;
    float hitDoorOrKeeperTime = NEVER_HIT;
    float hitDoorTime = NEVER_HIT;
    bool isEnd = false;
    float kickOutTime = 0;
    int reviveTime = 0;
    bool isPlayingBack = false;
    float switchCamTime = 0;
    engine::Ref<engine::Transform> waitToShootPlayer;
    float urgentAcceptTime = 0;
    std::string lastShootAni = "undefined";
    engine::Vector3 lastShootPos{0.0f, 0.0f, 0.0f};
    bool hitDoor = false;
    bool hitWall = false;
    bool holded = false;
    bool willHolded = false;
    bool powerAndDirSelected = false;
    bool slideTacled = false;
    bool middleSlideTacled = false;
    bool enemeyTacledBall = false;
    bool usingHead = false;
    bool isWatingFreeKickControl = false;
    int hitPostNum = 0;
    std::vector<ObjectRef> enemeysAndKeeper;
    std::vector<ObjectRef> teamMatesAndKeeper;
    std::vector<ObjectRef> enemeys;
    std::vector<ObjectRef> teamMates;
    std::vector<ObjectRef> teamMatesAndBall;
    std::vector<ObjectRef> walls;
    ObjectRef playerKicker;
    bool hitBullEyeForArcade = false;
    engine::Vector3 kickerPosBeforeRevive{0.0f, 0.0f, 0.0f};
    engine::Quaternion kickerRotBeforeRevive{0.0f, 0.0f, 0.0f, 0.0f};
    ObjectRef lastHitBallPlayer;
    float loseTime = 0;
    float winTime = 0;
    std::vector<int> usedSadAnis;
    std::vector<int> usedHappyAnis;
    int manuDribbles = 0;

    bool playing() const { return _playing; }
    void setPlaying(bool on) { _playing = on; }
    bool willLose() const { return _willLose; }
    void setWillLose(bool on) { _willLose = on; }
    // Marking true stamps the time only the first time, so the first marking wins.
    bool isWin() const { return _isWin; }
    void setIsWin(bool on);
    bool isLose() const { return _isLose; }
    void setIsLose(bool on);
    bool hitSomthing() const { return hitDoor || hitKeeper || hitPlayer || hitWall; }
    bool tooManyPass() const { return passNum > 3; }
    engine::Vector3 lastBallVel() const { return _lastBallVel; }
    void setLastBallVel(engine::Vector3 v) { _lastBallVel = v; }
    engine::GameObject* HoldingBallTeamMate() const { return _holdingBallTeamMate.get(); }
    void setHoldingBallTeamMate(engine::GameObject* player) { _holdingBallTeamMate = player; }

    static int level() { return _level; }
    static void setLevel(int value) { _level = value; }
    static constexpr int maxLife = 3;
    static void resetLife() { _life = maxLife; }
    int life() const { return _life; }
    void setLife(int value);

    // Clears the per-shot state before the player gets another shot in the same kick.
    void reset();
    // Makes the kick playable again after the revive rewind.
    void revive();

    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<KickSession> _instance;
    static inline int _life = maxLife;
    static inline int _level = 0;

    bool _playing = true;
    bool _willLose = false;
    engine::Vector3 _lastBallVel{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> _holdingBallTeamMate;
    bool _isLose = false;
    bool _isWin = false;
};
