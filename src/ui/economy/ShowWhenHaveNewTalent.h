#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A badge that lights while some unlocked talent is not yet bought; it follows purchases, and a talent
// unlocked elsewhere shows the next time the badge starts.
class ShowWhenHaveNewTalent : public engine::Component {
public:
    // Some talent of the career is unlocked and not obtained.
    static bool haveNewTalent();
    void refresh();

    void start() override;
    void onDestroy() override;

private:
    engine::Event<int>::Token _token = 0;
};
