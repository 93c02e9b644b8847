#pragma once
#include "career/K4RFreeKickMatchVO.h"
#include "ui/economy/ChallengeResultView.h"

// The result of a free-kick level: gems and star points of a win, and the leaderboard of the level reached.
class FreeKickMatchResultView : public ChallengeResultView {
public:
    static constexpr const char* LAYOUT = "ui/league/FreeKickMatchResultView";

    K4RFreeKickMatchVO match;
    engine::Ref<engine::Button> scoreBtn;

    static FreeKickMatchResultView* create(bool isWin, const K4RFreeKickMatchVO& match);
    void onLeaderBoard();

    void awake() override;

protected:
    Awards awards() const override;
    const char* resultEvent() const override { return "free_kick_match_result"; }
    void onWinClosed() override;
    void lockButtons() override;

private:
    void submit();
    void setScoreReacts(bool on);
};
