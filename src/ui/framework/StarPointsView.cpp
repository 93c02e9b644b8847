#include "ui/framework/StarPointsView.h"

#include <algorithm>
#include <string>

#include "career/K4RStarPointsUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/UiLayouts.h"

StarPointsView* StarPointsView::create() {
    return UiLayouts::create<StarPointsView>(LAYOUT);
}

void StarPointsView::onClose() {
    world().destroy(gameObject());
}

void StarPointsView::onCheck() {
    ChooseTeamView* browser = ChooseTeamView::create(nullptr, true);
    // The pop-up stands over the top bar that opens it; the browser, one of the screens below the bar, is
    // lifted over the pop-up, or the pop-up would take its taps.
    auto* mine = getComponent<engine::Canvas>();
    auto* its = browser ? browser->getComponent<engine::Canvas>() : nullptr;
    if (mine && its) its->sortingOrder = std::max(its->sortingOrder, mine->sortingOrder + 1);
}

void StarPointsView::awake() {
    auto listen = [this](const char* path, void (StarPointsView::*action)()) {
        engine::Transform* t = transform()->find(path);
        if (auto* b = t ? t->gameObject()->getComponent<engine::Button>() : nullptr)
            b->onClick.add(whileAlive(this, [action](StarPointsView& self) { (self.*action)(); }));
    };
    listen(CLOSE_BTN, &StarPointsView::onClose);
    listen(CHECK_BTN, &StarPointsView::onCheck);
}

void StarPointsView::start() {
    if (engine::Text* t = starPointsTxt.get()) t->setText(std::to_string(K4RStarPointsUtil::starPoints()));
}
