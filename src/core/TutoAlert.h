#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The tutorial's message pop-up. A stand-in until the screens are built: it shows its text (and logs it
// when it opens), Return closes it, and it calls its close callback when closed.
class TutoAlert : public engine::Component {
public:
    std::string msg;
    std::function<void()> onCloseCB;

    static TutoAlert* create(std::string msg, std::function<void()> onCloseCB);
    // The open pop-up, or null.
    static TutoAlert* current() { return _current.get(); }

    // Calls the callback once and removes the pop-up.
    void close();

    void update() override;
    void onDestroy() override;

private:
    static inline engine::Ref<TutoAlert> _current;
    bool _closed = false;
};
