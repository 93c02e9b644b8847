/*
 * Puts the view on an object of its own and polls the session in update(), removing that object
 * also when no session exists.
 */
#include "core/SkipTutoView.h"

#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

SkipTutoView* SkipTutoView::create() {
    return engine::GameObject::create("SkipTutoView")->addComponent<SkipTutoView>();
}

void SkipTutoView::update() {
    KickSession* session = KickSession::instance();
    if (!session || session->powerAndDirSelected) engine::destroy(gameObject());
}
