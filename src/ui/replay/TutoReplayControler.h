#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/DeviceFacts.h"
#include "replay/FullReplayData.h"

class DeserializeRepThread;

// The first start's step before the tutorial: grades the device once, and on a medium or high grade
// plays the built-in replay of a model kick under the scripted first-run camera, then hands back to
// "InitScene". Kept across scene loads; idle once done.
//
// A built-in replay that is missing, unreadable, no replay or without the events the first-run camera
// needs ends the step as a failed load; a parse that has not reported after 15 s of real time ends it as
// a time-out, and its late report is dropped.
class TutoReplayControler : public engine::Component {
public:
    static constexpr double LOAD_TIME_OUT = 15;  // real seconds
    static constexpr const char* BUILT_IN_REPLAY = "replays/0";

    static TutoReplayControler* create();
    // 3 high, 2 medium, 1 low.
    static int gradeOf(const platform::DeviceFacts& device);
    // The events the first-run camera cuts on are there: the kick's effect and the goal.
    static bool hasFirstRunEvents(const K4RReplayData& data);

    // Read when the step starts.
    platform::DeviceFacts device = platform::DeviceFacts::current();
    std::vector<FullReplayData> replays;

    int phoneGoodLevel() const { return gradeOf(device); }
    int currentIndex() const { return _currentIndex; }

    void start() override;
    void update() override;

private:
    engine::Routine loadData();
    engine::Routine checkIsDone();
    void onParsed(std::optional<FullReplayData> replay);
    void failed(const char* event);
    void playNext();
    void onReplayDone();
    void onAllReplaysDone();
    void onFinish();

    engine::Ref<DeserializeRepThread> _parser;
    double _parseStart = 0;
    bool _waitingForParse = false;
    int _currentIndex = 0;
};
