/*
 * Grades the device, plays a built-in replay on those that are good enough and then moves on to
 * the init scene. The replay's path runs from loadData through a worker's parse to onParsed, then
 * playNext, checkIsDone and onReplayDone, until no replay is left. The parse's report and the
 * timeout in update compete, and _waitingForParse lets just one of them decide. Failures and
 * skipped replays end in onFinish as well, so the player is not held up by them.
 */
#include "ui/replay/TutoReplayControler.h"

#include <string>
#include <utility>

#include "career/Cookie.h"
#include "core/DelayCall.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Clock.h"
#include "replay/DeserializeRepThread.h"
#include "services/AM.h"
#include "ui/framework/StageLoading.h"
#include "ui/tutorial/FirstKickDoneView.h"

namespace {

constexpr float kPlayDelay = 0.1f;

}  // namespace

TutoReplayControler* TutoReplayControler::create() {
    engine::GameObject* go = engine::GameObject::create("TutoReplayControler");
    // playNext loads the kick scene while this object's routine must go on watching the replay, so
    // it has to survive scene loads.
    engine::dontDestroyOnLoad(go);
    return go->addComponent<TutoReplayControler>();
}

int TutoReplayControler::gradeOf(const platform::DeviceFacts& device) {
    if (device.os != platform::DeviceFacts::Os::Android) return 3;
    // Whole gigabytes, rounded down: at sdk 30, 6000 MB counts as 5 and gives grade 3, while 5000
    // MB counts as 4 and gives grade 2. At sdk 28 the best grade is 2, and below 27 it is 1
    // whatever the memory.
    const int memoryGb = device.systemMemoryMb / 1024;
    const int level = device.sdkInt;
    if (level >= 29 && memoryGb >= 5) return 3;
    if (level >= 29 && memoryGb >= 3) return 2;
    if ((level == 27 || level == 28) && memoryGb >= 3) return 2;
    return 1;
}

bool TutoReplayControler::hasFirstRunEvents(const K4RReplayData& data) {
    bool effect = false;
    bool win = false;
    // Both kinds of event must occur, in any order; empty entries are passed over.
    for (const auto& e : data.events) {
        if (!e) continue;
        effect |= e->type == K4RReplayEventData::KICK_EFFECT;
        win |= e->type == K4RReplayEventData::WIN;
    }
    return effect && win;
}

void TutoReplayControler::start() {
    // First of all: a first run cut short later is not repeated.
    Cookie::setIsFirstKickDone(true);
    // iOS gets the top quality and goes on at once, without the replay or a device event.
    if (device.os == platform::DeviceFacts::Os::IOS) {
        Cookie::setGraphicQuality(3);
        onFinish();
        return;
    }
    switch (phoneGoodLevel()) {
        case 3:
            Cookie::setGraphicQuality(3);
            AM::instance().logEvent("good_device");
            Cookie::setIsPoorPhone(0);
            startRoutine(loadData());
            break;
        case 2:
            Cookie::setGraphicQuality(2);
            AM::instance().logEvent("medium_device");
            Cookie::setIsPoorPhone(1);
            startRoutine(loadData());
            break;
        // The lowest grade takes the lowest quality and skips the replay altogether.
        default:
            Cookie::setGraphicQuality(1);
            AM::instance().logEvent("bad_device");
            Cookie::setIsPoorPhone(1);
            onFinish();
            break;
    }
}

engine::Routine TutoReplayControler::loadData() {
    StageLoading2::create("", true);
    // Gives the loading screen a frame before the file is read, since the read happens within this
    // routine.
    co_await engine::nextFrame();
    std::optional<std::vector<std::uint8_t>> bytes = engine::Assets::loadBytes(BUILT_IN_REPLAY);
    co_await engine::nextFrame();
    if (!bytes) {
        failed("tuto_replay_loaded_fail");
        co_return;
    }
    // Unpacked on the worker with the parse: the main thread only polls.
    _parseStart = platform::Clock::monotonicSeconds();
    // Set before the worker is created, because onParsed drops a report that arrives while the
    // flag is down.
    _waitingForParse = true;
    engine::Ref<TutoReplayControler> self(this);
    _parser = DeserializeRepThread::create(
        std::string(bytes->begin(), bytes->end()),
        [self](std::optional<FullReplayData> replay) {
            if (self) self->onParsed(std::move(replay));
        },
        true);
}

void TutoReplayControler::update() {
    // A monotonic clock is used, so a change of the device's time neither triggers nor delays the
    // timeout.
    if (!_waitingForParse || platform::Clock::monotonicSeconds() - _parseStart <= LOAD_TIME_OUT) return;
    // No report in time: the step goes on, and the parse's late report is dropped.
    if (_parser) engine::destroy(_parser->gameObject());
    failed("tuto_replay_loaded_timeout");
}

void TutoReplayControler::onParsed(std::optional<FullReplayData> replay) {
    if (!_waitingForParse) return;
    const double took = platform::Clock::monotonicSeconds() - _parseStart;
    engine::Log::warning("DeserializeRepThread cost time: " + std::to_string(took));
    // A report can arrive past the limit before update has noticed; it is treated as the same
    // timeout.
    if (took > LOAD_TIME_OUT) {
        failed("tuto_replay_loaded_timeout");
        return;
    }
    _waitingForParse = false;
    // A replay that parsed well but lacks either event is refused just like an unreadable one.
    if (!replay || !replay->data || !hasFirstRunEvents(*replay->data)) {
        failed("tuto_replay_loaded_fail");
        return;
    }
    replays.push_back(std::move(*replay));
    AM::instance().logEvent("tuto_replay_loaded");
    if (StageLoading2* loading = StageLoading2::instance()) loading->setLoadindDone();
    engine::Ref<TutoReplayControler> self(this);
    DelayCall::call(
        [self] {
            if (self) self->playNext();
        },
        kPlayDelay);
}

void TutoReplayControler::failed(const char* event) {
    // Lowered first, so neither update nor a late report can fail the step a second time.
    _waitingForParse = false;
    _parser.reset();
    AM::instance().logEvent(event);
    onFinish();
}

void TutoReplayControler::playNext() {
    // These statics must be in place before the scene loads: ReplayUI reads the flag, the mode and
    // the recording as it starts.
    KickSession::isReplay = true;
    KickSession::mode = KickGameMode::FIRST_KICK;
    K4RReplayManager::recording = replays[static_cast<std::size_t>(_currentIndex)].data;
    K4RReplayManager::replayName = std::to_string(_currentIndex);
    loadSceneByName(SceneNames::KICK_SCENE);
    startRoutine(checkIsDone());
}

engine::Routine TutoReplayControler::checkIsDone() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // The manager is looked up on each poll, so one that does not exist yet just means more
    // waiting. Frames count from zero: a recording of 120 frames is over at frame 119.
    co_await engine::until([] {
        const K4RReplayManager* manager = K4RReplayManager::instance();
        const K4RReplayData* shown = K4RReplayManager::recording.get();
        return manager && shown && manager->currentFrame() >= shown->frameCount() - 1;
    });
    AM::instance().logEvent("tuto_replay_fnished");
    onReplayDone();
}

void TutoReplayControler::onReplayDone() {
    if (K4RReplayManager* manager = K4RReplayManager::instance()) {
        // Halts the finished playback before the next replay or the closing view takes over.
        manager->stopAllRoutines();
        manager->setEnabled(false);
    }
    // With the single replay that onParsed adds, the index goes from 0 to 1, which equals the
    // size, and the sequence ends.
    ++_currentIndex;
    if (_currentIndex < static_cast<int>(replays.size()))
        playNext();
    else
        onAllReplaysDone();
}

void TutoReplayControler::onAllReplaysDone() {
    StageLoading2::remove();
    stopAllRoutines();
    AM::instance().logEvent("tuto_replay_done");
    engine::Ref<TutoReplayControler> self(this);
    // The init scene waits for this view's callback, so the player leaves it in their own time.
    FirstKickDoneView::create([self] {
        if (self) self->onFinish();
    });
}

// Where every route ends: iOS, the lowest grade, a failed load and a replay watched to its end.
void TutoReplayControler::onFinish() {
    loadSceneByName(SceneNames::INIT_SCENE);
}
