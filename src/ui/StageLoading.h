#pragma once
#include <string>

#include "ui/StandInView.h"

// The loading screen over a scene while something loads; it goes with the scene's next load. A stand-in
// until the screen framework lands: its text only.
class StageLoading : public StandInView {
public:
    static StageLoading* create(const std::string& msg, bool showBg);
    static void remove();
    static StageLoading* instance() { return _instance.get(); }

    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<StageLoading> _instance;
};

// The loading screen with a progress bar, filled when the load reports done.
class StageLoading2 : public StandInView {
public:
    static StageLoading2* create(const std::string& msg, bool showBg);
    static void remove();
    static StageLoading2* instance() { return _instance.get(); }

    bool loadingDone() const { return _done; }
    void setLoadindDone();

    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<StageLoading2> _instance;
    bool _done = false;
};
