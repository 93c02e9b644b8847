#pragma once
#include "engine/core/Ref.h"
#include "ui/match/MatchScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class ExpBar;

// The feet's experience. After a training run the player gives the run's experience to one foot and
// watches the bar fill; the experience waits in the career record until then, so a run's experience is
// offered again when the app ended before the choice. Opened from the status page it only shows both feet.
class ExpAddView : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/ExpAddView";
    static constexpr float CONTINUE_DELAY = 0.8f;
    static constexpr float FIRST_FINGER_DELAY = 5;
    static constexpr float FINGER_DELAY = 10;

    static ExpAddView* create(bool canInteract);
    // Experience waits in the career record for a foot.
    static bool hasWaitingExp();

    bool canInteract = true;
    int exp = 0;
    bool added = false;

    // The experience to give: what the career record holds for a foot.
    static int addedExp();

    void onAddLeft() { addTo(true); }
    void onAddRight() { addTo(false); }
    void onClose();
    void toggleHint();
    void onContinue();
    void onLeaderBoard();

    void awake() override;
    void start() override;

private:
    void addTo(bool left);
    ExpBar* bar(bool left) const;

    engine::Ref<ExpBar> leftBar_, rightBar_;
    engine::Ref<engine::GameObject> leftBtn_, rightBtn_, closeBtn_, leftFinger_, rightFinger_, hintObj_,
        expParts_, leaderboardPart_, labelObj_;
    engine::Ref<engine::Button> bg_, leaderBoardBtn_;
    engine::Ref<engine::Text> expTxt_;
};
