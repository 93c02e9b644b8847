#pragma once
#include <optional>

#include "career/K4RSideModeRuns.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What the coin-kick and dart-kick result screens share. The end of the run kept a new best and paid the
// run's coins in the save that booked it (payRun), so that ending the app on the screen loses nothing; the
// screen shows what was paid and close only goes back to the hub, once.
class MiniGameResultView : public engine::Component {
public:
    static constexpr int MAX_COINS = 100;
    static constexpr float HUB_DELAY = 1;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> gplayBtn;
    engine::Ref<engine::Text> pointsTxt;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::GameObject> newObj;
    bool _closed = false;
    bool _destroyed = false;

    int coins() const { return _coins; }
    void onClose();
    void onLeaderBoard();

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    virtual int points() const = 0;
    virtual int best() const = 0;
    // What the end of the run paid; null when it paid nothing.
    virtual const K4RMiniGamePay* paid() const = 0;
    virtual const char* leaderboard() const = 0;
    virtual void onClosed() {}

    // The end of a run: a new best kept, the coins paid and the arcade's wait started again (the two
    // mini-games share it), in one save; once a run. False when the run was paid already.
    static bool settle(std::optional<K4RMiniGamePay>& paid, int points, int best, bool (*setBest)(int),
                       int coinsPerPoint);

private:
    int _coins = 0;
};

// The end of a coin-kick run: four coins a point, up to 100.
class KickCoinResultView : public MiniGameResultView {
public:
    static constexpr const char* LAYOUT = "ui/league/KickCoinResultView";
    static constexpr int COINS_PER_POINT = 4;
    static KickCoinResultView* create();
    // Settles the coin-kick run in progress; its end calls it before the screen opens.
    static bool payRun();
    void onLeaderBoard2() { onLeaderBoard(); }

protected:
    int points() const override;
    int best() const override;
    const K4RMiniGamePay* paid() const override;
    const char* leaderboard() const override;
};

// The end of a dart-kick run: two coins a point, up to 100, and the arcade achievements.
class KickDartResultView : public MiniGameResultView {
public:
    static constexpr const char* LAYOUT = "ui/league/KickDartResultView";
    static constexpr int COINS_PER_POINT = 2;
    static KickDartResultView* create();
    // Settles the dart-kick run in progress; its end calls it before the screen opens.
    static bool payRun();
    // The achievement a run's points report, or null.
    static const char* achievementFor(int points);

protected:
    int points() const override;
    int best() const override;
    const K4RMiniGamePay* paid() const override;
    const char* leaderboard() const override;
    void onClosed() override;
};
