/*
 * Creates the text view and fills its label on start, once create() has stored the string.
 */
#include "ui/tutorial/TutoView.h"

#include "engine/ui/Text.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

TutoView* TutoView::create(std::string str) {
    auto* view = HubLayouts::create<TutoView>(LAYOUT);
    if (view) view->str = std::move(str);
    return view;
}

// An empty text shows nothing and leaves nothing behind.
void TutoView::start() {
    if (str.empty()) {
        world().destroy(gameObject());
        return;
    }
    screen_parts::setText(screen_parts::part<engine::Text>(*this, "Panel/Text"), str);
}
