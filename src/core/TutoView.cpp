/*
 * Logs the text, then stores it in a view on a new object of its own.
 */
#include "core/TutoView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

TutoView* TutoView::create(std::string str) {
    engine::Log::debug("tutorial text: " + str);
    auto* view = engine::GameObject::create("TutoView")->addComponent<TutoView>();
    view->str = std::move(str);
    return view;
}
