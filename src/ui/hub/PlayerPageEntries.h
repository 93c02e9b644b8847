#pragma once
#include "engine/core/Component.h"

// The player page's ways into the talent screen and the training list.
class PlayerPageEntries : public engine::Component {
public:
    static constexpr const char* TALENTS_BTN = "talentsBtn";
    static constexpr const char* TRAINING_BTN = "trainingBtn";

    // Talents are closed in the career's first season.
    void onTalents();
    void onTraining();

    void awake() override;
};
