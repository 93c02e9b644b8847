#pragma once
#include <functional>

#include "engine/core/Component.h"

// The team browser (the clubs league by league, with the star points each needs before it makes an
// offer). Until its screen is built: the view and its fields, opened as an empty object that its close
// removes.
class ChooseTeamView : public engine::Component {
public:
    // A team id, or 0.
    std::function<void(int)> callBack;
    bool justForView = false;

    static ChooseTeamView* create(std::function<void(int)> callBack, bool justForView);
    void onClose();

    void onDestroy() override;
};
