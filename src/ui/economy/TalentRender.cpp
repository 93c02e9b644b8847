/*
 * Draws one talent cell from the id held as its data and opens the detail pop-up on a tap. The
 * pop-up is given a callback that redraws this cell, so it can follow what happened there;
 * whileAlive ties that callback to the cell's lifetime.
 */
#include "ui/economy/TalentRender.h"

#include "career/TalentsUtil.h"
#include "career/config/TalentsConfProxy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/economy/TalentDetailView.h"
#include "ui/framework/Callbacks.h"

int TalentRender::talentID() const {
    const int* id = dataAs<int>();
    // Data that is unset or not an int reads as 0, which both methods below take as no talent.
    return id ? *id : 0;
}

void TalentRender::refreshView() {
    ARender::refreshView();
    const int id = talentID();
    if (id == 0) return;
    if (engine::GameObject* o = lockedObj.get()) o->setActive(TalentsUtil::getTalentStatus(id) == nullptr);
    if (engine::GameObject* o = canObtainObj.get()) o->setActive(TalentsUtil::isUnlockedButNotObtained(id));
    if (engine::Image* b = bg.get())
        b->color = TalentsUtil::isObtained(id) ? obtainedColor : notObtainedColor;
    // An id without a table entry keeps its current picture and name.
    const TalentVO* vo = TalentsConfProxy::instance().getTalentVOByID(id);
    if (engine::Image* i = icon.get(); i && vo) i->loadSprite(vo->iconPath());
    if (engine::Text* t = nameTxt.get(); t && vo) t->setText(vo->name());
}

void TalentRender::onClickRender() {
    ARender::onClickRender();
    if (talentID() == 0) return;
    TalentDetailView::create(talentID(), whileAlive(this, [](TalentRender& cell) { cell.refreshView(); }));
}
