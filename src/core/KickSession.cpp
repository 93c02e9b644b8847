/*
 * Keeps the one registered session and the rules for changing its state. On awake a session
 * registers itself, or destroys its own object in a replay. Clearing happens on two levels: reset
 * drops what belongs to a single shot, and revive calls it first, then clears the outcome of the
 * whole kick and tells the listeners. Life and level are static, so they outlast a session.
 */
#include "core/KickSession.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

void KickSession::resetStatics() {
    mode = KickGameMode::TUTO;
    canUseForceLevel = true;
    isReplay = false;
    _instance.reset();
    _life = maxLife;
    _level = 0;
}

void KickSession::awake() {
    if (isReplay) {
        // A replayed kick has no session; every reader that can run in a replay checks for null.
        engine::destroy(gameObject());
        return;
    }
    // The newest session wins. The old one's onDestroy clears the registration only while it still
    // points to the old one, so it cannot drop the new session.
    if (KickSession* old = instance(); old && old != this) engine::destroy(old->gameObject());
    _instance = this;
    // Level 0 can be forced too; only a negative forceLevel leaves the level as it is.
    if (forceLevel >= 0 && canUseForceLevel) setLevel(forceLevel);
}

void KickSession::onDestroy() {
    if (_instance == this) _instance.reset();
}

void KickSession::setIsWin(bool on) {
    _isWin = on;
    // A time of 0 means not stamped yet. Marking false keeps the stamp: a win marked at 12 s,
    // unmarked and marked again at 15 s still reads 12 until revive sets it to 0.
    if (on && winTime == 0) winTime = engine::Time::time();
}

void KickSession::setIsLose(bool on) {
    _isLose = on;
    if (on && loseTime == 0) loseTime = engine::Time::time();
}

void KickSession::setLife(int value) {
    // With maxLife 3, a value of 5 becomes 3 and -1 becomes 0. The event below is raised even when
    // the life has not changed.
    _life = engine::Mathf::Clamp(value, 0, maxLife);
    if (!onLifeChangeHander.empty()) onLifeChangeHander.invoke();
}

void KickSession::reset() {
    hitDoor = false;
    hitWall = false;
    hitPlayer = false;
    hitKeeper = false;
    dontCatchBall = false;
    isPlayingAni = false;
    isKickBallOut = false;
    // The kick stands still after a reset; whoever calls it has to set playing again, as revive
    // does.
    _playing = false;
    choosedTouchPoint = false;
    touchedBigBall = false;
    playShootingAni = false;
    powerAndDirSelected = false;
    slideTacled = false;
    middleSlideTacled = false;
    enemeyTacledBall = false;
    isEnemeyDribble = false;
    isDribbleToShoot = false;
    usingHead = false;
    hitBullEyeForArcade = false;
    powerPercent = 0;
    kickOutTime = 0;
    waitToShootPlayer.reset();
    firstFreeKicDir = engine::Vector3::zero;
    usedSadAnis.clear();
    usedHappyAnis.clear();
    usedFriendNumbers.clear();
    usedEnemeyNumbers.clear();
}

void KickSession::revive() {
    reset();
    // This has to follow reset, which has just set it to false.
    _playing = true;
    passNum = 0;
    shootedNum = 0;
    playerControlTime = 0;
    hitPostNum = 0;
    manuDribbles = 0;
    _isLose = false;
    _isWin = false;
    isFirstBallReady = false;
    isEnd = false;
    isPlayingBack = false;
    _willLose = false;
    holded = false;
    willHolded = false;
    usingHead = false;
    hitDoorOrKeeperTime = NEVER_HIT;
    hitDoorTime = NEVER_HIT;
    loseTime = 0;
    winTime = 0;
    lastAction = ShootType::NONE;
    // The listeners come last so that they see the state already cleared.
    if (!onReviveHandler.empty()) onReviveHandler.invoke();
}
