#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class EventMatchRender;
class FreeKickMatchRender;
class UISlideEffect;

// The challenge page's event section: the title with the progress, the current event match and the time
// to the next draw. After a win the previous match slides out and the current one in, once.
class EventsPartView : public engine::Component {
public:
    static constexpr int COUNT_EVERY = 30;  // frames
    // The index of the current match when a section last drew; -1 until the first draw of the run.
    static inline int currentDex = -1;
    static void resetStatics() { currentDex = -1; }

    engine::Ref<engine::Text> refreshTxt;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<EventMatchRender> preRender;
    engine::Ref<EventMatchRender> nowRender;
    engine::Ref<UISlideEffect> nowS;
    engine::Ref<UISlideEffect> preS;
    bool _started = false;
    int frame = 0;

    void refreshView();
    // New matches at once, whatever the time left.
    void manuRefresh();
    // Writes the time to the next draw when its whole seconds changed.
    void showRefreshTime(double left);

    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;

private:
    // The label is built in place: the page counts down in every frame it is shown, without a heap
    // allocation. Its words are read again whenever the section is shown (the language may have changed).
    std::string refreshWords_;
    std::string refreshLabel_;
    std::int64_t shownSeconds_ = std::numeric_limits<std::int64_t>::min();
};

// The challenge page's free-kick section: the title and the current level, sliding on after a win.
class FreeKickMatchPart : public engine::Component {
public:
    static inline int currentDex = -1;
    static void resetStatics() { currentDex = -1; }

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<FreeKickMatchRender> preRender;
    engine::Ref<FreeKickMatchRender> nowRender;
    engine::Ref<UISlideEffect> nowS;
    engine::Ref<UISlideEffect> preS;
    bool _started = false;

    void refreshView();

    void awake() override;
    void start() override;
    void onEnable() override;
};
