#pragma once
#include <vector>

#include "core/K4RReplayEventData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The recording of the current kick as the kick scene reads it; kept across scene loads.
struct K4RReplayData {
    int goalFrame = 0;  // 0 when no goal
    int groundID = 1;
    int kit1 = 0;  // the user's team
    int kit2 = 0;  // the opponents
};

// The kick's recorder and player as the kick scene feeds and reads it, reached through instance(),
// which is null while no recording runs. Until the replay subsystem is built this is a stand-in that
// records nothing and plays nothing back.
class K4RReplayManager : public engine::Component {
public:
    static K4RReplayManager* instance() { return _instance.get(); }
    static K4RReplayData& data() {
        static K4RReplayData recorded;
        return recorded;
    }

    // Raised when playback starts at its first frame.
    engine::Event<> onFirstFrame;
    // The replayed team-mates' bodies, the kicker first; built when playback rebuilds the scene.
    std::vector<engine::Ref<engine::Transform>> friendsForReplay;
    // The recorded team-mates' bodies, the kicker first: the events name a player by his index here.
    std::vector<engine::Ref<engine::Transform>> friendsForRecording;

    // The index of the last recorded frame: the frame of an event added now.
    virtual int lastFrame() const { return -1; }
    // The recorded frame being played back, from 0.
    virtual int currentFrame() const { return 0; }
    virtual void addEvent(const K4RReplayEventData&) {}
    // The frame of the recording's first event of a type, -1 when it has none.
    virtual int firstEventFrame(int /*type*/) const { return -1; }
    // The recording's goal frame (0 when no goal).
    virtual void setGoalFrame(int) {}
    // The frame of the recording's bull's-eye hit, -1 when there is none.
    virtual int bullEyeHitFrame() const { return -1; }
    // After a revive rebuilt the kick: the recording starts again from the rebuilt players.
    virtual void reStart() {}

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

private:
    static inline engine::Ref<K4RReplayManager> _instance;
};
