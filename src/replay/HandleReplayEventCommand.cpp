/*
 * Turns one recorded event into sounds, a short-lived effect, slide trails or a bulge in the net,
 * chosen by the event's type. The ball and the team-mates are reached through the replay manager,
 * and whatever is missing there is skipped without an error. The command keeps only a reference to
 * the event, so the event must outlive it.
 */
#include "replay/HandleReplayEventCommand.h"

#include <array>
#include <string_view>

#include "core/BasePlayer.h"
#include "core/GoalNet.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

namespace {

// A sound event carries its name as data; only these seven names are played, so a new ball sound
// must be added here to be heard in replays.
constexpr std::array<const char*, 7> kBallSounds = {
    SoundManager::kickBallSound,      SoundManager::bodyHitBallSound,  SoundManager::barHitBallSound,
    SoundManager::keeperHitBallSound, SoundManager::modelHitBallSound, SoundManager::groundHitBallSound,
    SoundManager::netHitBallSound};

bool isBallSound(std::string_view name) {
    // The string_view makes this a comparison of characters, not of pointers.
    for (const char* s : kBallSounds)
        if (name == s) return true;
    return false;
}

}  // namespace

void HandleReplayEventCommand::excute() {
    switch (_data.type) {
        case K4RReplayEventData::WIN:
            if (KickSession::mode == KickGameMode::FIRST_KICK) {
                SoundManager::playSound(SoundManager::cheerSound, 0, 0.7f, 1);
                SoundManager::playSound(SoundManager::goalSound, 0, 0.5f, 1);
            } else {
                SoundManager::playSound(SoundManager::cheerSound2, 0, 0.7f, 1);
            }
            break;
        case K4RReplayEventData::LOSE:
            SoundManager::playSound(SoundManager::disappointSound, 0, 0.55f, 1);
            break;
        case K4RReplayEventData::SOUND:
            // An event without a sound, or with a name not on the list, plays nothing.
            if (_data.sound && isBallSound(*_data.sound))
                SoundManager::playSound(*_data.sound, 0, _data.soundVol, 1);
            break;
        case K4RReplayEventData::KICK_EFFECT:
            shootEffect();
            SoundManager::playSound(SoundManager::kickBallSound, 0, 1, 1);
            break;
        case K4RReplayEventData::BULL_EYE:
            SoundManager::playSound(SoundManager::hitBullEye, 0, 1, 1);
            break;
        case K4RReplayEventData::SLIDE:
            slideTrail();
            break;
        case K4RReplayEventData::NET_HIT:
            if (GoalNet* net = GoalNet::instance()) {
                // With three cloths, indices 0 to 2 pass; -1 and 3 do nothing.
                if (_data.goalNetDex >= 0 && _data.goalNetDex < static_cast<int>(net->cloths.size()))
                    net->simEffect(_data.ballVel, _data.goalNetDex, _data.ballPos);
            }
            break;
        default:
            break;
    }
}

void HandleReplayEventCommand::shootEffect() {
    engine::Transform* ball = _manager ? _manager->ballForReplay.get() : nullptr;
    if (!ball) return;
    engine::GameObject* effect = engine::instantiate(SHOOT_EFFECT);
    if (!effect) return;
    // Uses where the replay ball stands at this moment, not a position from the event.
    effect->transform()->setPosition(ball->position());
    // Destruction is scheduled at once, so nobody has to keep track of the effect.
    engine::destroy(effect, SHOOT_EFFECT_LIFE);
}

void HandleReplayEventCommand::slideTrail() {
    // The trail maker is optional, and calling an empty std::function would throw.
    if (!_manager || !_slideTrail) return;
    const int player = _data.goalPlayer;
    // The negative test comes first, because -1 cast to size_t would be a huge index.
    if (player < 0 || player >= static_cast<int>(_manager->friendsForReplay.size())) return;
    engine::Transform* body = _manager->friendsForReplay[static_cast<std::size_t>(player)].get();
    BasePlayer* base = body ? body->gameObject()->getComponent<BasePlayer>() : nullptr;
    if (!base) return;
    // Handles two legs at most; a leg without a collider, parent or shoe is skipped and the other
    // still gets its trail.
    for (std::size_t leg = 0; leg < 2 && leg < base->playerLegs.size(); ++leg) {
        engine::Collider* collider = base->playerLegs[leg].get();
        // The shoe is looked up from the collider's parent, not below the collider itself.
        engine::Transform* parent = collider ? collider->transform()->parent() : nullptr;
        engine::Transform* shoe = parent ? parent->find("ShoesBottom") : nullptr;
        if (shoe) _slideTrail(*shoe->gameObject());
    }
}
