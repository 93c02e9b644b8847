/*
 * Polls the keyboard once per update and acts directly on the world, the clock, the session and
 * the referee. Outside developer mode start destroys the object, and update checks the mode again
 * before reading a key.
 */
#include "kick/ReloadSceneWhenSpace.h"

#include "controls/Shoot.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "kick/KickStatusManager.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Input;
using engine::KeyCode;
using engine::Time;

void ReloadSceneWhenSpace::start() {
    if (!engine::World::current()->developerMode()) {
        engine::destroy(gameObject());
        return;
    }
    Time::setTimeScale(1);
}

void ReloadSceneWhenSpace::update() {
    engine::World& world = *engine::World::current();
    if (!world.developerMode()) return;
    if (Input::getKeyDown(KeyCode::Space)) world.reloadScene();
    if (Input::getKeyDown(KeyCode::UpArrow) || Input::getKeyDown(KeyCode::Escape)) {
        // Replay mode and the level data are cleared before the reload, so the scene comes up with
        // a new kick; Space skips this and keeps both.
        KickSession::isReplay = false;
        LevelDataGenerator::reset();
        world.reloadScene();
    }
    if (Input::getKeyDown(KeyCode::P)) Time::setTimeScale(Time::timeScale() == 0 ? 1.0f : 0.0f);
    if (Input::getKeyDown(KeyCode::S)) {
        // The fixed step shrinks by the same factor as time, so physics still runs as many steps
        // per real second as at full speed. Releasing the key restores both.
        Time::setTimeScale(SLOW_TIME_SCALE);
        Time::setFixedDeltaTime(SLOW_TIME_SCALE * GameConfig::FIXED_DELTA_TIME);
    }
    if (Input::getKeyUp(KeyCode::S)) {
        Time::setTimeScale(1);
        Time::setFixedDeltaTime(GameConfig::FIXED_DELTA_TIME);
    }
    if (Input::getKeyUp(KeyCode::G)) {
        if (KickSession* session = KickSession::instance()) session->setPlaying(!session->playing());
    }
    if (Input::getKeyDown(KeyCode::F)) Time::setTargetFrameRate(LOW_FRAME_RATE);
    if (Input::getKeyUp(KeyCode::F)) Time::setTargetFrameRate(GameConfig::FRAME_RATE);
    if (Input::getKeyUp(KeyCode::F1)) endKick(true);
    if (Input::getKeyUp(KeyCode::F2)) endKick(false);
    if (Input::getKeyUp(KeyCode::F3) && !KickSession::isReplay)
        Shoot::takeShotAt(GameConfig::doorPos + SHOT_AIM, SHOT_POWER, SHOT_TOUCH);
}

// The result is set on the session before onGameOver, which only logs its win argument. A replay
// or a kick that has already ended is left alone.
void ReloadSceneWhenSpace::endKick(bool win) {
    KickSession* session = KickSession::instance();
    KickStatusManager* referee = KickStatusManager::instance();
    if (KickSession::isReplay || !session || session->isEnd || !referee) return;
    if (win)
        session->setIsWin(true);
    else
        session->setIsLose(true);
    referee->onGameOver(win);
}
