#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A label in the player's language: the text of its key, looked up when it wakes and, with
// resetWhenEnable, each time it is shown again (so it follows a change of language made while hidden).
// An empty key leaves the text of the layout.
class TText : public engine::Component {
public:
    bool resetWhenEnable = false;
    bool uppercase = false;
    std::string key;
    engine::Ref<engine::Text> _txt;

    void setFont() {}

    void awake() override;
    void onEnable() override;

private:
    void lookUp();
};
