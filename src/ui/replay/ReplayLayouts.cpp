/*
 * Registers six component classes, two of them for screenshots, each under a string equal to its
 * class name; renaming a class must leave the string alone unless the layouts change too.
 */
#include "ui/replay/ReplayLayouts.h"

#include "engine/ui/Layouts.h"
#include "ui/ScreenShotViews.h"
#include "ui/replay/ReplayCDView.h"
#include "ui/replay/ReplayListView.h"
#include "ui/replay/ReplayRender.h"
#include "ui/replay/ReplayView.h"

void registerReplayComponents(engine::Layouts& layouts) {
    layouts.registerComponent<ReplayCDView>("ReplayCDView");
    layouts.registerComponent<ReplayListView>("ReplayListView");
    layouts.registerComponent<ReplayRender>("ReplayRender");
    layouts.registerComponent<ReplayView>("ReplayView");
    layouts.registerComponent<ScreenShotFrame>("ScreenShotFrame");
    layouts.registerComponent<SaveScreenShotView>("SaveScreenShotView");
}
