#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What the coin-kick and dart-kick result screens share. The screen stores a new best and pays the run's
// coins, in one save, as soon as it starts, so that ending the app on it loses nothing; close only goes
// back to the hub, once.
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
    bool paid() const { return _paid; }
    void onClose();
    void onLeaderBoard();

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    virtual int points() const = 0;
    virtual int best() const = 0;
    virtual void setBest(int value) const = 0;
    virtual int coinsPerPoint() const = 0;
    virtual const char* leaderboard() const = 0;
    // Booked with the payment, in its save.
    virtual void onPay(struct K4RGlobalStatusVO&) {}
    virtual void onClosed() {}

private:
    void pay();
    int _coins = 0;
    bool _paid = false;
};

// The end of a coin-kick run: four coins a point, up to 100.
class KickCoinResultView : public MiniGameResultView {
public:
    static constexpr const char* LAYOUT = "ui/league/KickCoinResultView";
    static KickCoinResultView* create();
    void onLeaderBoard2() { onLeaderBoard(); }

protected:
    int points() const override;
    int best() const override;
    void setBest(int value) const override;
    int coinsPerPoint() const override { return 4; }
    const char* leaderboard() const override;
    void onPay(K4RGlobalStatusVO& record) override;
};

// The end of a dart-kick run: two coins a point, up to 100, and the arcade achievements.
class KickDartResultView : public MiniGameResultView {
public:
    static constexpr const char* LAYOUT = "ui/league/KickDartResultView";
    static KickDartResultView* create();
    // The achievement a run's points report, or null.
    static const char* achievementFor(int points);

protected:
    int points() const override;
    int best() const override;
    void setBest(int value) const override;
    int coinsPerPoint() const override { return 2; }
    const char* leaderboard() const override;
    void onClosed() override;
};
