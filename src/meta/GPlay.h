#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "platform/GamesService.h"

// The games service: sign-in, leaderboards, achievements, and the phone's sharing. The first GPlay is
// the instance and lives across scenes. Leaderboard and achievement identifiers are settings: each
// constant names its setting, and an identifier that is not set is the constant itself.
class GPlay : public engine::PersistentSingleton<GPlay> {
public:
    using noParaDelgate = engine::Event<>;

    static constexpr const char* LEADER_BOARD_ID_FOR_SCORERS = "LEADER_BOARD_ID_FOR_SCORERS";
    static constexpr const char* LEADER_BOARD_ID_FOR_POPULATIRY = "LEADER_BOARD_ID_FOR_POPULATIRY";
    static constexpr const char* LEADER_BOARD_ID_FOR_SKILL = "LEADER_BOARD_ID_FOR_SKILL";
    static constexpr const char* LEADER_BOARD_ID_FOR_FREE_KICK = "LEADER_BOARD_ID_FOR_FREE_KICK";
    static constexpr const char* LEADER_BOARD_ID_FOR_DART = "LEADER_BOARD_ID_FOR_DART";
    static constexpr const char* LEADER_BOARD_ID_FOR_COIN_KICK = "LEADER_BOARD_ID_FOR_COIN_KICK";
    // The service's identifier behind a constant.
    static std::string identifier(std::string_view constant);

    bool isFirstOpen = true;
    bool tryLoginBefore = false;
    std::string userName;
    noParaDelgate onGPlayLoginSuccess;
    // How a message reaches the player; the screen framework puts its alert here. Until then it is logged.
    std::function<void(const std::string& text)> showAlert;

    // Signed in by the saved flag, and the service knows the account.
    bool isLogined() const;
    // Answers callBack once, signed in or not (after the interactive sign-in when the service asks for it).
    void silentLogin(std::function<void(bool)> callBack);
    void interactLogin(std::function<void(bool)> callBack);
    void logout(std::function<void()> callBack);
    void submitScore(std::string_view leaderboardsId, int score, std::function<void(bool)> callBack,
                     bool showLeaderboardAfterSubmit);
    void displayLeaderboard(std::string_view leaderboard);
    void showAchiments();
    void unlockAchivement(std::string_view achievementId);
    void updateAchivement(std::string_view achievementId, int numSteps);
    void shareText(std::string_view str);
    void share(const std::shared_ptr<engine::Texture2D>& screenshot, std::string_view title,
               std::string_view desc, std::function<void()> cb);
    // Saved as the text of "gameName" and a random number, then the player is told how it went.
    void saveImg(const std::shared_ptr<engine::Texture2D>& screenshot);

    platform::GamesService& service() { return service_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    void ready();
    void onSignedIn(const std::string& name);
    void alert(const std::string& text);

    platform::GamesService service_;
    std::function<void()> afterFrame_;
    std::int64_t sharedAt_ = 0;  // the player is "back in the game" one frame after a share
};
