#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The tutorial's message with one close button; the callback runs once, then the box slides away.
class TutoAlert : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/TutoAlert";

    engine::Ref<engine::Text> txt;
    std::function<void()> onCloseCB;
    std::string msg;

    static TutoAlert* create(std::string msg, std::function<void()> onCloseCB);
    // The box up now, or null.
    static TutoAlert* current() { return _current.get(); }

    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline engine::Ref<TutoAlert> _current;
};
