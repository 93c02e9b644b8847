/*
 * Serves sign-in, score and achievement requests straight from the shared settings store. A method
 * reads or changes the store before it returns; only the answer waits, as a closure that later()
 * appends to due_ and poll() runs. The outcome is captured when the request is made, so a sign-out
 * between the call and the poll does not alter it. The sign-in key in the store gates scores,
 * achievements and screens alike.
 */
#include "platform/GamesService.h"

#include "engine/core/Log.h"
#include "platform/SettingsStore.h"

namespace platform {
namespace {

SettingsStore& store() {
    return SettingsStore::shared();
}

constexpr const char* kSignedIn = "games.signedIn";

}  // namespace

bool GamesService::isAvailable() const {
    return store().getInt("games.available", 1) == 1;
}

bool GamesService::hasSignedInAccount() const {
    // Presence of the key decides, not its value, so any stored name counts as signed in.
    return store().hasKey(kSignedIn);
}

void GamesService::signIn(bool silent, std::function<void(const SignInAnswer&)> done) {
    const std::string how =
        silent ? store().getString("games.silent", "ok") : store().getString("games.interactive", "ok");
    SignInAnswer answer;
    if (how == "ok") {
        answer.ok = true;
        answer.displayName = store().getString("games.account", "Player");
        // Only success writes the key; a failed attempt leaves an earlier sign-in standing.
        store().setString(kSignedIn, answer.displayName);
    } else if (silent && how == "required") {
        // "required" counts for a silent attempt only; in an interactive one it falls through to
        // FAILED.
        answer.status = SIGN_IN_REQUIRED;
        answer.error = "sign-in required";
    } else {
        answer.status = FAILED;
        answer.error = "sign-in failed";
    }
    later([done = std::move(done), answer] {
        if (done) done(answer);
    });
}

void GamesService::signOut(std::function<void()> done) {
    // Scores and achievements stay in the store and are there again after the next sign-in.
    store().deleteKey(kSignedIn);
    later([done = std::move(done)] {
        if (done) done();
    });
}

void GamesService::submitScore(std::string_view board, int score, std::function<void(bool)> done) {
    const bool ok = hasSignedInAccount();
    if (ok) {
        const std::string key = "games.score." + std::string(board);
        // Without the hasKey test a first score of 0 or -5 would lose to the default 0 and never
        // be stored. A score that is no improvement still answers true.
        if (!store().hasKey(key) || score > store().getInt(key, 0)) store().setInt(key, score);
    }
    later([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void GamesService::unlock(std::string_view achievement) {
    if (hasSignedInAccount()) store().setInt("games.achievement." + std::string(achievement), 1);
}

void GamesService::increment(std::string_view achievement, int steps) {
    if (!hasSignedInAccount() || steps <= 0) return;
    const std::string key = "games.steps." + std::string(achievement);
    store().setInt(key, store().getInt(key, 0) + steps);
}

void GamesService::showLeaderboard(std::string_view board,
                                   std::function<void(bool, const std::string&)> done) {
    const bool ok = hasSignedInAccount();
    if (ok) engine::Log::debug("games: leaderboard " + std::string(board));
    later([done = std::move(done), ok] {
        if (done) done(ok, ok ? "" : "not signed in");
    });
}

void GamesService::showAchievements(std::function<void(bool, const std::string&)> done) {
    const bool ok = hasSignedInAccount();
    if (ok) engine::Log::debug("games: achievements");
    later([done = std::move(done), ok] {
        if (done) done(ok, ok ? "" : "not signed in");
    });
}

void GamesService::poll() {
    if (due_.empty()) return;
    std::vector<std::function<void()>> now;
    // Callbacks may queue further answers. Swapping first keeps that push_back from invalidating
    // the loop, and the new answers wait for the following poll.
    now.swap(due_);
    for (auto& fn : now)
        fn();
}

}  // namespace platform
