#pragma once
#include <string>

#include "engine/core/Component.h"

// The tutorial's line of text over the kick; destroying its object removes it. A stand-in until the
// screens are built: it keeps the text (logged when shown).
class TutoView : public engine::Component {
public:
    std::string str;

    static TutoView* create(std::string str);
};
