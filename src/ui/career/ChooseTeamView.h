#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class SimpleVList;
struct K4RTeamVO;

// The team browser: every league, then the clubs of the one chosen with the star points each asks before
// it makes an offer. Opened to look only, or to choose: a club whose contract the player signs is given to
// the callback (0 when the browser is closed) and ends the browser.
class ChooseTeamView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ChooseTeamView";

    engine::Ref<engine::CanvasGroup> leaguePart;
    engine::Ref<engine::CanvasGroup> teamPart;
    bool justForView = false;
    engine::Ref<engine::Text> choosedLeagueTxt;
    engine::Ref<SimpleVList> vList;
    // A team id, or 0.
    std::function<void(int)> callBack;

    static ChooseTeamView* create(std::function<void(int)> callBack, bool justForView);
    void onChooseLeague(const std::string& leagueDex);
    void onChooseTeam(const K4RTeamVO& team);
    void onBack();
    void onClose();
    // The clubs' list of the team panel.
    SimpleVList* teamList() const;

    bool onMessage(std::string_view message, const void* argument) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Ref<SimpleVList> _teamList;
};
