/*
 * Binds layout component names to their classes and copies layout attributes into the public
 * fields. The two pointer components take settings from the layout, while the hint trigger and the
 * hint screen are registered by name alone.
 */
#include "ui/tutorial/GuideLayouts.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Layouts.h"
#include "ui/tutorial/InGameHintView.h"
#include "ui/tutorial/ShowForFirstMatch.h"
#include "ui/tutorial/ShowInGameHint.h"
#include "ui/tutorial/ShowWhenTrainTuto.h"

void registerGuideComponents(engine::Layouts& l) {
    l.registerComponent<ShowForFirstMatch>(
        "ShowForFirstMatch", [](ShowForFirstMatch& c, engine::LayoutAttributes& a) {
            // A layout that names no animator leaves the reference empty, and the pointer then has
            // nothing to switch off.
            if (a.has("animator")) c.animator = a.component<engine::Animator>("animator");
            // The field's current value is passed as the fallback, so the defaults stay in the
            // class declaration.
            c.delay = a.number("delay", c.delay);
            c.hideWhenPrepare = a.flag("hideWhenPrepare", c.hideWhenPrepare);
        });
    l.registerComponent<ShowWhenTrainTuto>("ShowWhenTrainTuto",
                                           [](ShowWhenTrainTuto& c, engine::LayoutAttributes& a) {
                                               c.hideWhenTabIn = a.flag("hideWhenTabIn", c.hideWhenTabIn);
                                               c.tab = a.integer("tab", c.tab);
                                           });
    l.registerComponent<ShowInGameHint>("ShowInGameHint");
    l.registerComponent<InGameHintView>("InGameHintView");
}
