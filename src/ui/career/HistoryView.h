#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
struct K4RCupHistoryVO;
struct K4RHistroyVO;

// How a season's record reads on its history page.
struct HistoryTexts {
    // (goals + assists) per chance in whole percent, cut towards zero.
    static std::string accuracy(const K4RHistroyVO& h);
    static std::string goalsPerMatch(const K4RHistroyVO& h);
    // A placing, or "N/A" for a cup the player never placed in; the champion word only where allowed.
    static std::string cupOrder(int order, bool useChampion);
};

// One season of the career: league place, goals, assists, the contract, and up to two cups.
class HistoryRender : public ARender {
public:
    engine::Ref<engine::Text> seasonTxt, leagueTxt, leagueOrderTxt, leagueGoalTxt, leagueAssistTxt,
        leagueAccuracyTxt, leagueGoalsPerMatchTxt, contractTxt, leagueCupTxt, leagueCupOrderTxt,
        leagueCupGoalTxt, leagueCupAssistTxt, nationCupTxt, nationCupOrderTxt, nationCupGoalTxt,
        nationCupAssistTxt;
    engine::Ref<engine::GameObject> leagueCupPart, nationCupPart;

    void refreshView() override;
    void awake() override;

private:
    void fillCup(const K4RCupHistoryVO& cup, bool first, bool useChampion);
};

// The career season by season, oldest first, the running season last; the career goal total to the
// leaderboard and the achievements from here.
class HistoryView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/HistoryView";

    engine::Ref<engine::Button> nextBtn, prevBtn;
    engine::Ref<engine::Text> yearTxt;
    int dex = 0;
    engine::Ref<engine::Button> scoreBtn, achivemtnBtn;
    bool destroyed = false;
    engine::Ref<HistoryRender> page;

    static HistoryView* create();
    void refreshView();
    int pageCount() const;
    void onNext();
    void onPrev();
    void onClose();
    void onLeaderBoard();
    void onAchivements();

    void awake() override;
    void start() override;
    void onDestroy() override;
};

// The newspaper page after a match, when the news picker has a text for it.
class NewsView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/NewsView";
    static constexpr float CONTINUE_DELAY = 0.35f;
    static constexpr float CONTINUE_FADE = 0.35f;

    engine::Ref<engine::GameObject> championObj;
    engine::Ref<engine::Text> championTxt;
    std::function<void()> onCloseCB;
    bool isChampion = false;
    std::string msg;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Button> continueBtn;

    static NewsView* create(std::string msg, std::function<void()> onCloseCB, bool isChampion);
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
};
