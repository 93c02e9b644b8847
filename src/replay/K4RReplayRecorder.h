#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/K4RReplayManager.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "replay/HandleReplayEventCommand.h"

class AniControler;
class ReplayFrameStore;

// A body's looks as a recording keeps them. Unset fields leave what the body wears.
struct ReplayLooks {
    std::optional<int> skin;
    std::optional<int> hairStyle;
    std::optional<int> hairColor;
    std::optional<int> beardStyle;
    std::optional<int> shoes;
    std::optional<int> number;
    std::optional<int> kit;
};

// The kick's recorder and player: in a live kick it samples the ball and every body once a late step into
// the static recording; in a replay load it rebuilds the recorded scene with bodies of its own and shows
// one recorded frame per rendered frame. It poses the bodies before any camera frames them.
//
// What the kick scene lends it, it hands in through links: the recorder knows neither the scene's set-up,
// nor the looks, nor the screens.
class K4RReplayRecorder : public K4RReplayManager {
public:
    struct Links {
        std::function<ReplayLooks(engine::GameObject& body)> looksOf;
        std::function<void(engine::GameObject& body, const ReplayLooks& looks)> dress;
        std::function<void(engine::Vector3 position)> createBullEye;
        // The replay screen over a playback.
        std::function<void()> openReplayScreen;
        // The keeper's own behaviour, switched off on a rebuilt keeper.
        std::function<void(engine::GameObject& keeper)> stillKeeper;
        HandleReplayEventCommand::SlideTrail slideTrail;
    };

    static constexpr float RECORD_DELAY = 0.05f;
    static constexpr float END_TIME = 2;
    static constexpr float END_TIME_FIRST_KICK = 6;

    // The three body templates a rebuild instantiates.
    std::string fieldPlayerTemplate;
    std::string keeperTemplate;
    std::string wallTemplate;
    Links links;

    // The ball is in play and no rewind or free-kick wait holds it.
    bool needRecord() const;

    void startRecord();
    void reStart() override;
    void startReplay();
    void setCurrentFrame(int frame) override;
    void resetReplay();
    void handleEvent(const K4RReplayEventData& event);

    int executionOrder() const override { return -100; }
    void start() override;
    void lateUpdate() override;

protected:
    K4RReplayData::EventPtr keep(const K4RReplayEventData& event,
                                 std::optional<std::string_view> sound) const override;

private:
    engine::Routine begin();
    void record();
    void rebuildScene();
    void rebuildBodies(std::span<const K4RReplayObjectData> poses, bool friends);
    void replay();
    void goToFrame(int value, bool needHandleEvent);
    K4RReplayObjectData recordPlayer(engine::GameObject* body, AniControler* ani, bool isKeeper,
                                     const K4RReplayObjectData* last) const;
    // A copy in the frame storage: a body gone from the scene keeps its last pose.
    K4RReplayObjectData kept(const K4RReplayObjectData& last) const;
    void recordLooks(K4RReplayData& d) const;
    engine::GameObject* still(engine::GameObject* body) const;

    // The memory of the frames being recorded, made with a recording's first.
    std::shared_ptr<ReplayFrameStore> _store;
    engine::Ref<engine::GameObject> _ball;
    engine::Ref<engine::GameObject> _keeper;
    engine::Ref<AniControler> _keeperRecAni;
    std::vector<engine::Ref<AniControler>> _friendsRecAni;
    std::vector<engine::Ref<AniControler>> _enemeysRecAni;
    int _friendsNum = 0;
    int _enemeysNum = 0;
    int _wallNum = 0;
    bool _resultRecorded = false;
    double _endStartTime = 0;
    long long _frame = 0;
    bool _replaying = false;
};
