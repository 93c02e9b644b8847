#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class TeamStars;
struct K4RTeamVO;

// A club of the team browser: its name and strength, and the star points it asks before it makes an
// offer, in red while the player has fewer. Its choose button, shown only when the club can be chosen,
// sends "onChooseTeam" with the club up to the browser.
class TeamRenderForTransfer : public ARender {
public:
    static constexpr const char* CHOOSE_MESSAGE = "onChooseTeam";
    static constexpr engine::Color SHORT_COLOR{1, 0, 0, 1};

    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> needLevelTxt;
    engine::Ref<engine::Button> btn;
    engine::Ref<TeamStars> bar;

    void onChoose();
    void onSetData() override;
    void refreshView() override;

    void awake() override;
    void start() override;

private:
    const K4RTeamVO* team() const;
    // The player has the points and it is another club.
    bool canChoose(const K4RTeamVO& club) const;
};
