#pragma once
#include <functional>

// Which networks a rewarded video may come from: the first network (ADMOB) and the pair of the video-ad
// and mediation networks (KOVAX_CB).
enum class AD_SHOW_ENUM {
    RANDOM = 0,
    ADMOB_ONLY = 1,
    KOVAX_CB_ONLY = 2,
    ADMOB_FIRST = 3,
    KOVAX_CB_FIRST = 4,
    NONE = 5,
};

// A uniform draw in [0, 1], made afresh at each decision; the engine's random source unless a test
// gives its own.
using AdDraw = std::function<float()>;

// Shows a rewarded video on a network chosen by the remote ratios. The callbacks go to the network that
// shows it, with its own rules; when no network has a video nothing is shown and nothing is called.
class ShowAwardAdCommand {
public:
    explicit ShowAwardAdCommand(AdDraw draw = {});
    void excute(std::function<void()> cb, std::function<void()> onFailOrSkip, AD_SHOW_ENUM type);

private:
    static bool pairReady();
    void pairStep(std::function<void()> cb, std::function<void()> onFailOrSkip);

    AdDraw draw_;
};

// Shows an interstitial on a network chosen by the remote ratios; true when one was shown.
class ShowFullAdCommand {
public:
    explicit ShowFullAdCommand(AdDraw draw = {});
    bool excute(const std::function<void()>& cb = {});

private:
    static bool pairReady();
    bool pairStep();

    AdDraw draw_;
};
