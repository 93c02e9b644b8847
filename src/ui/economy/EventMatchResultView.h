#pragma once
#include "career/K4REventMatchVO.h"
#include "ui/economy/ChallengeResultView.h"

// The result of an event match: gems, coins and star points of a win.
class EventMatchResultView : public ChallengeResultView {
public:
    static constexpr const char* LAYOUT = "ui/league/EventMatchResultView";

    K4REventMatchVO match;

    static EventMatchResultView* create(bool isWin, const K4REventMatchVO& match);

protected:
    Awards awards() const override;
    const char* resultEvent() const override { return "event_match_result"; }
};
