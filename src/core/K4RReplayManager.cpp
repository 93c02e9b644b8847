/*
 * Collects the events of a live kick into the static recording and poses bodies from recorded
 * data. Both public ways of adding an event end in one private step, which refuses it during a
 * replay, without a recording or once the list is full, and otherwise stores what the overridable
 * keep builds. Posing is separate and reads no recording.
 */
#include "core/K4RReplayManager.h"

#include "core/AniControler.h"
#include "core/KickSession.h"

void K4RReplayManager::resetStatics() {
    recording = std::make_shared<K4RReplayData>();
    replayName.clear();
}

void K4RReplayManager::setGoalFrame(int frame) {
    if (recording && !KickSession::isReplay) recording->goalFrame = frame;
}

void K4RReplayManager::addEvent(const K4RReplayEventData& event) {
    add(event, event.sound ? std::optional<std::string_view>(*event.sound) : std::nullopt);
}

void K4RReplayManager::addSound(std::string_view clip, float volume) {
    add(K4RReplayEventData(K4RReplayEventData::SOUND, lastFrame(), std::nullopt, volume), clip);
}

void K4RReplayManager::add(const K4RReplayEventData& event, std::optional<std::string_view> sound) {
    if (KickSession::isReplay || !recording) return;
    // With 100 events stored the next one is dropped without a word; the earlier ones stay.
    if (static_cast<int>(recording->events.size()) >= maxEvents) return;
    recording->events.push_back(keep(event, sound));
}

K4RReplayData::EventPtr K4RReplayManager::keep(const K4RReplayEventData& event,
                                               std::optional<std::string_view> sound) const {
    return std::make_shared<const K4RReplayEventData>(event, sound, std::pmr::get_default_resource());
}

int K4RReplayManager::firstEventFrame(int type) const {
    if (!recording) return -1;
    // Events are searched in the order they were added, not by frame number.
    for (const auto& e : recording->events)
        if (e->type == type) return e->frame;
    return -1;
}

void K4RReplayManager::setTrans(engine::Transform* t, const K4RReplayObjectData* vo, AniControler* ani,
                                bool isKeeper) {
    if (!t || !vo) return;
    t->setPosition(vo->pos);
    t->setRotation(vo->rotation);
    // The mirror goes on the first child, so the transform that carries position and rotation
    // keeps its own scale.
    if (isKeeper && ani && t->childCount() > 0) t->child(0)->setLocalScale({vo->scaleX, 1.0f, 1.0f});
}
