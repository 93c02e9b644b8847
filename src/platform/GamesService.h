#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A local stand-in for the phone's games service. The account, its sign-in state, the scores and the
// achievements live in the settings store; how the service answers is read from it when asked:
//   "games.available"    1 (default) or 0: the service is on the device
//   "games.silent"       a silent sign-in: "ok" (default), "required" (the player must be asked) or "fail"
//   "games.interactive"  a sign-in that asks the player: "ok" (default) or "fail"
//   "games.account"      the account's display name (default "Player")
// and it keeps "games.signedIn" (the account last signed in), "games.score.<board>" (the best score),
// "games.achievement.<id>" (1 once unlocked) and "games.steps.<id>" (steps of a counting one).
// Every answer comes in the next poll(), which the owner runs once a frame.
class GamesService {
public:
    static constexpr int SIGN_IN_REQUIRED = 4;
    static constexpr int FAILED = 13;

    struct SignInAnswer {
        bool ok = false;
        int status = 0;  // 0 on success
        std::string error;
        std::string displayName;
    };

    bool isAvailable() const;
    // A sign-in succeeded and was not signed out since.
    bool hasSignedInAccount() const;
    void signIn(bool silent, std::function<void(const SignInAnswer&)> done);
    void signOut(std::function<void()> done);
    // Keeps the best score of the board; false while signed out.
    void submitScore(std::string_view board, int score, std::function<void(bool)> done);
    void unlock(std::string_view achievement);
    void increment(std::string_view achievement, int steps);
    // The service's own screens; false (with the reason) while signed out.
    void showLeaderboard(std::string_view board, std::function<void(bool, const std::string&)> done);
    void showAchievements(std::function<void(bool, const std::string&)> done);
    void poll();

private:
    void later(std::function<void()> fn) { due_.push_back(std::move(fn)); }
    std::vector<std::function<void()>> due_;
};

}  // namespace platform
