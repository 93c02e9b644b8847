/*
 * Routes each kind of match start through its static hook and reports whether a hook was there to
 * call. All the starts share one helper, which checks, logs and forwards.
 */
#include "ui/MatchStarts.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace {

// True means the hook was called, not that the match itself succeeded. With training empty,
// startTraining(3) logs "no way into a kick for training" and returns false.
template <class Hook, class... Args>
bool run(const Hook& hook, const char* what, Args&&... args) {
    if (!hook) {
        engine::Log::error(std::string("no way into a kick for ") + what);
        return false;
    }
    hook(std::forward<Args>(args)...);
    return true;
}

}  // namespace

bool MatchStarts::startLeague(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    return run(league, "a league match", std::move(againstVO), std::move(items));
}

bool MatchStarts::startEvent(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    return run(event, "an event match", std::move(againstVO), std::move(items));
}

bool MatchStarts::startFreeKick(K4RAgainstVO againstVO, std::vector<ItemVO> items) {
    return run(freeKick, "a free-kick challenge", std::move(againstVO), std::move(items));
}

bool MatchStarts::startTraining(int level) {
    return run(training, "training", level);
}

bool MatchStarts::startCoinKick() {
    return run(coinKick, "the coin kick");
}

bool MatchStarts::startDartKick() {
    return run(dartKick, "the dart kick");
}

bool MatchStarts::startTuto() {
    return run(tuto, "the tutorial");
}

// The hooks are static and keep their targets until replaced, so one test's hooks would otherwise
// carry over into the next.
void MatchStarts::reset() {
    league = nullptr;
    event = nullptr;
    freeKick = nullptr;
    training = nullptr;
    coinKick = nullptr;
    dartKick = nullptr;
    tuto = nullptr;
}
