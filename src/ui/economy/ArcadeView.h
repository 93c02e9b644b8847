#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The arcade chooser: the best score of each mini-game, and a button that starts it.
class ArcadeView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ArcadeView";
    static constexpr const char* CLOSE_BTN = "Panel/closeBtn";
    static constexpr float START_DELAY = 1;

    engine::Ref<engine::Text> bestTxt1;
    engine::Ref<engine::Text> bestTxt2;
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::Button> btn2;

    static ArcadeView* create();
    void onMode1();
    void onMode2();
    void close();

    void awake() override;
    void start() override;

private:
    void choose(void (*startCommand)());
};

// The challenge page's arcade panel: open once every five league matches, the matches still to play,
// and the two mini-games' leaderboards.
class KickDartPart : public engine::Component {
public:
    engine::Ref<engine::Button> kickBtn;
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::Text> unlockDartTxt;
    engine::Ref<engine::GameObject> bestPart;
    engine::Ref<engine::Button> scoreBtn1;
    engine::Ref<engine::Button> scoreBtn2;
    engine::Ref<engine::GameObject> leaderboardPart1;
    engine::Ref<engine::GameObject> leaderboardPart2;
    bool _destroyed = false;

    void refreshView();
    void onKick();
    void onLeaderBoard1();
    void onLeaderBoard2();
    void toggle();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void leaderboard(engine::Button* btn, const char* board, int best);
};
