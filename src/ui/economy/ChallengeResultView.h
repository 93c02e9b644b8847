#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// What the event and free-kick result screens share. The end-of-match handler has booked the result
// before the screen opens; a win's awards are paid, in one save, as soon as the screen starts, so that
// ending the app on it loses nothing and closing only moves on.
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

    bool paid() const { return _paid; }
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
    void pay();
    bool _paid = false;
    bool _closing = false;
};
