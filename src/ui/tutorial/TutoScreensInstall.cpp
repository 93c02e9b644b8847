/*
 * Connects the tutorial's screen hooks to the concrete views, so that code calling the hooks needs
 * no knowledge of these classes.
 */
#include "ui/tutorial/TutoScreensInstall.h"

#include "core/TutoScreens.h"
#include "engine/core/GameObject.h"
#include "ui/tutorial/SkipTutoView.h"
#include "ui/tutorial/TutoAlert.h"
#include "ui/tutorial/TutoView.h"

void installTutoScreens() {
    TutoScreens::text = [](std::string str) -> engine::GameObject* {
        TutoView* view = TutoView::create(std::move(str));
        // The caller gets the object so it can remove the text later, or null if no view was
        // created.
        return view ? view->gameObject() : nullptr;
    };
    TutoScreens::alert = [](std::string msg, std::function<void()> onClose) {
        TutoAlert::create(std::move(msg), std::move(onClose));
    };
    TutoScreens::skip = [] { SkipTutoView::create(); };
}
