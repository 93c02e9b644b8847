#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What the event and free-kick result screens share. The end of the match booked the result and paid a
// win's awards in one save before the screen opens (the managers' handeEndOfMatch), so that ending the
// app on it loses nothing; the screen shows the awards and closing only moves on.
class ChallengeResultView : public engine::Component {
public:
    static constexpr float CLOSE_DELAY = 0.85f;

    bool isWin = false;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> awardGemsTxt;
    engine::Ref<engine::Text> awardCoinTxt;  // events only
    engine::Ref<engine::Text> awardStarPointsTxt;
    engine::Ref<engine::Text> resTxt;
    bool _destroyed = false;

    void refreshView();
    void OnClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    struct Awards {
        int gems = 0;
        int coins = 0;
        int starPoints = 0;
        int level = 0;
    };
    virtual Awards awards() const = 0;
    virtual const char* resultEvent() const = 0;
    // After the win's close, before the player level screen.
    virtual void onWinClosed() {}
    virtual void lockButtons();

private:
    bool _closing = false;
};
