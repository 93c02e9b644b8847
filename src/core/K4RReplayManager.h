#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/K4RReplayData.h"
#include "core/K4RReplayEventData.h"
#include "core/K4RReplayObjectData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AniControler;

// The kick's recorder and player as the rest of the game sees it: the recording, the bodies it records
// and plays, the playback's position and its events. The replay subsystem's component derives from it and
// does the recording and the playback; the bodies, the ball and the goal only add events here.
class K4RReplayManager : public engine::Component {
public:
    // Frames are taken while fewer than this many are stored, so a recording holds one more at most.
    static constexpr int maxFrames = 900;
    static constexpr int maxEvents = 100;

    // Null outside a kick scene.
    static K4RReplayManager* instance() { return _instance.get(); }
    // The recording. It outlives every scene; a new recording replaces the record, never changes it.
    static inline std::shared_ptr<K4RReplayData> recording = std::make_shared<K4RReplayData>();
    static K4RReplayData& data() {
        if (!recording) recording = std::make_shared<K4RReplayData>();
        return *recording;
    }
    // Name of the saved replay being shown; the manager does not read it.
    static inline std::string replayName;
    static void resetStatics();

    // The playback passed its last frame.
    engine::Event<> onReachLastReplayFrame;
    // Frame 0 or 1 was shown.
    engine::Event<> onFirstFrame;

    // The rewind holds the sampling while it plays.
    bool recordStop = false;
    bool paused = false;
    int renderFrame = 0;

    // Recorded live bodies, index-aligned with the frame lists; fixed when recording starts.
    std::vector<engine::Ref<engine::GameObject>> friendsForRecording;
    std::vector<engine::Ref<engine::GameObject>> enemeysForRecording;
    std::vector<engine::Ref<engine::GameObject>> wallsForRecording;

    // Rebuilt bodies of a playback, index-aligned with the frame lists (the kicker first among the
    // team-mates).
    engine::Ref<engine::Transform> ballForReplay;
    engine::Ref<engine::Transform> keeperForReplay;
    engine::Ref<AniControler> keeperAni;
    std::vector<engine::Ref<engine::Transform>> friendsForReplay;
    std::vector<engine::Ref<engine::Transform>> enemeysForReplay;
    std::vector<engine::Ref<engine::Transform>> wallsForReplay;
    std::vector<engine::Ref<AniControler>> friendsAni;
    std::vector<engine::Ref<AniControler>> enemeysAni;

    bool isRecording() const { return _recording; }
    // The frame an event added now belongs to: the last one stored (-1 before the first).
    int lastFrame() const { return recording ? recording->frameCount() - 1 : -1; }
    // The goal trigger's mark in a live kick.
    void setGoalFrame(int frame);
    // The frame of the recording's first event of a type, -1 when it has none.
    int firstEventFrame(int type) const;
    // Kept while the recording holds fewer than maxEvents; nothing is added to a recording played back.
    void addEvent(const K4RReplayEventData& event);
    // A sound of the last frame, as addEvent; its name is copied only into the recording's memory.
    void addSound(std::string_view clip, float volume);

    int currentFrame() const { return _currentFrame; }
    // The frame of the recording's bull's-eye hit, -1 when it has none.
    int bullEyeHitFrame() const { return _bullEyeHitFrame; }
    // Shows that frame with its events.
    virtual void setCurrentFrame(int frame) { _currentFrame = frame; }
    // A new recording after the revive rewind.
    virtual void reStart() {}

    // Poses one body from one record; the keeper's model takes the mirror scale.
    static void setTrans(engine::Transform* body, const K4RReplayObjectData* vo, AniControler* ani,
                         bool isKeeper);

    void awake() override { _instance = this; }
    void onDestroy() override {
        if (_instance == this) _instance.reset();
    }

protected:
    // A new event of the recording with that sound: on the heap here, with the frames in the recorder.
    virtual K4RReplayData::EventPtr keep(const K4RReplayEventData& event,
                                         std::optional<std::string_view> sound) const;

    bool _recording = false;
    int _currentFrame = 0;
    int _bullEyeHitFrame = -1;

private:
    void add(const K4RReplayEventData& event, std::optional<std::string_view> sound);

    static inline engine::Ref<K4RReplayManager> _instance;
};
