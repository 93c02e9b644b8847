#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class SimpleVList;

// A row of a league table or cup group: place, team, wins, losses, draws and points; the player's team
// coloured, a separator under the last place of a zone.
class TableRender : public ARender {
public:
    static constexpr engine::Color MY_ROW{0.19215687f, 0.6627451f, 0.57254905f, 1};

    engine::Ref<engine::Text> orderTxt, nameTxt, wTxt, lTxt, dTxt, ptsTxt;
    engine::Ref<engine::GameObject> flag, line;

    void refreshView() override;
    void awake() override;
};

// The standings of the player's league, or of his group in a cup. Opened on the road back from a match
// (with a continue callback) it can only be left by continue and scrolls to the player's row; a league
// table marks the contract's target place.
class TableView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/TableView";
    static constexpr const char* LAYOUT_CUP = "ui/league/TableViewForCup";
    static constexpr float CONTRACT_MARKER_DELAY = 0.03f;
    static constexpr float CONTINUE_DELAY = 0.35f;
    static constexpr float CONTINUE_FADE = 0.35f;
    static constexpr float ROAD_PANEL_HEIGHT = 0.765f;

    engine::Ref<engine::GameObject> contractOrderObj;
    int cupID = 0;
    engine::Ref<engine::GameObject> flag;
    engine::Ref<engine::Text> nameTxt;
    std::function<void()> onCloseCB;
    engine::Ref<engine::Button> closeBtn, continueBtn;
    engine::Ref<SimpleVList> list;

    static TableView* create(int cupID, std::function<void()> onCloseCB);

    void onClose();
    void refreshView();
    void setContractOrder();
    void scrollToTarget(engine::GameObject* target);
    // The rows shown, in order (none for a cup the career does not have).
    int rowCount() const { return _rows; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void roadMode();
    engine::Routine selectMyRow();

    int _rows = 0;
};
