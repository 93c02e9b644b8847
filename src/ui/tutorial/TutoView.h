#pragma once
#include <string>

#include "engine/core/Component.h"

// The tutorial's line of text while a guide is active; its guide removes it.
class TutoView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/TutoView";

    std::string str;

    static TutoView* create(std::string str);

    void start() override;
};
