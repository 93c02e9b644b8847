#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// The two-second toast: its box waits a second, then rises 60 units and fades out over the next, and the
// toast goes. White tells, green tells of a success, red of a failure.
class GameHint : public engine::Component {
public:
    static constexpr const char* LAYOUT = "commonui/GameHint";
    static constexpr const char* PANEL = "Panel";
    static constexpr float WAIT = 1.0f;
    static constexpr float RISE = 60.0f;
    static constexpr float RISE_TIME = 1.0f;

    std::string desc;
    engine::Color color = engine::Color::white;

    // The latest toast, while it is up.
    static GameHint* instance() { return _instance.get(); }
    // A new toast; an older one stays up until its own end.
    static GameHint* create(std::string_view str, engine::Color color);
    // Takes the latest toast down (before a screenshot, so that none is in the picture).
    static void remove();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline engine::Ref<GameHint> _instance;
};
