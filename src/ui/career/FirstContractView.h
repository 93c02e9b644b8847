#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

// The first contract of a new career at the chosen club, where the player types his name. Confirm gives
// the cleaned name; an empty one, or the placeholder, puts the default name in the field and stays.
class FirstContractView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/FirstContractView";

    std::function<void(const std::string&)> callBack;
    int teamID = 0;
    engine::Ref<engine::Text> slaryTxt, goalAwardTxt, assistAwardTxt, teamOrderTxt, starPointsTxt,
        awardCoinTxt, awardStarPointsTxt;
    engine::Ref<engine::InputField> nameTxt;

    static FirstContractView* create(int teamID, std::function<void(const std::string&)> callBack);
    // The text of a target place: keep the league, first place, or a place.
    static std::string teamOrderText(int teamOrder);

    void onChoose();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
};
