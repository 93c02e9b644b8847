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
    if (KickSession::isReplay || !recording) return;
    if (static_cast<int>(recording->events.size()) >= maxEvents) return;
    recording->events.push_back(std::make_shared<const K4RReplayEventData>(event));
}

int K4RReplayManager::firstEventFrame(int type) const {
    if (!recording) return -1;
    for (const auto& e : recording->events)
        if (e->type == type) return e->frame;
    return -1;
}

void K4RReplayManager::setTrans(engine::Transform* t, const K4RReplayObjectData* vo, AniControler* ani,
                                bool isKeeper) {
    if (!t || !vo) return;
    t->setPosition(vo->pos);
    t->setRotation(vo->rotation);
    if (isKeeper && ani && t->childCount() > 0) t->child(0)->setLocalScale({vo->scaleX, 1.0f, 1.0f});
}
