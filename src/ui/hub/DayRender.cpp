/*
 * Draws one cell of the day strip from its day number and the career's claim count.
 */
#include "ui/hub/DayRender.h"

#include "career/K4RGlobalCookie.h"
#include "services/LM.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

int DayRender::day() const {
    const int* d = dataAs<int>();
    return d ? *d : 0;
}

void DayRender::awake() {
    dayTxt = part<engine::Text>(*this, "dayTxt");
    doneImg = part<engine::Image>(*this, "doneImg");
}

void DayRender::start() {
    refreshView();
}

void DayRender::refreshView() {
    ARender::refreshView();
    const int d = day();
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const int loginDays = career ? career->loginDays : 0;
    setText(dayTxt, LM::getText("day_", {d}));
    // With loginDays 2, cells 1 and 2 are done and cell 3 is still to do.
    if (engine::Image* img = doneImg.get()) img->color = loginDays < d ? TODO_COLOR : DONE_COLOR;
    // A refresh without a day leaves isFirst set, so a later one can still place the circle. With
    // loginDays 2 it goes to cell 3 for the daily gift and to cell 2 for an ad's.
    if (!isFirst || d == 0) return;
    // Placed once: the circle stays on the claimed day when loginDays rises at the opening.
    if (engine::GameObject* circle = object(*this, "circle"))
        circle->setActive(d == (forAdGift ? loginDays : loginDays + 1));
    isFirst = false;
}
