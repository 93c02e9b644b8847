#include "ui/career/ChooseTeamView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/framework/Callbacks.h"

ChooseTeamView* ChooseTeamView::create(std::function<void(int)> callBack, bool justForView) {
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    auto* view = world->createObject("ChooseTeamView")->addComponent<ChooseTeamView>();
    view->callBack = std::move(callBack);
    view->justForView = justForView;
    return view;
}

void ChooseTeamView::onClose() {
    world().destroy(gameObject());
    callOnce(callBack, 0);
}

void ChooseTeamView::onDestroy() {
    callBack = nullptr;
}
