/*
 * Offers the configured nations in list order and passes the confirmed one to both the settings
 * and the new career. The callback given to create runs last, once the view is closed.
 */
#include "ui/ChooseNationView.h"

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/config/K4RNationConfProxy.h"

ChooseNationView* ChooseNationView::create(std::function<void()> onChoosed) {
    ChooseNationView* view = open<ChooseNationView>("ChooseNationView");
    if (view) view->_onChoosed = std::move(onChoosed);
    return view;
}

void ChooseNationView::start() {
    // A nation without a nick is listed under its full name.
    for (const K4RNationVO* nation : K4RNationConfProxy::instance().getNationList())
        _choice.options.push_back({nation->id, nation->nick.empty() ? nation->name : nation->nick});
    show();
}

void ChooseNationView::show() {
    const StandInChoice::Option* o = _choice.current();
    setText("Your nation: " + (o ? o->label : std::string("-")) + "\n< >  Return to choose");
}

void ChooseNationView::readKeys() {
    if (_choice.readKeys()) show();
    if (!confirmPressed()) return;
    if (const StandInChoice::Option* o = _choice.current()) choose(o->id);
}

void ChooseNationView::choose(int nation) {
    if (closed()) return;
    // Both records are written before the callback, since a club chooser opened from it reads
    // CreateLeagueSession::nation when it starts.
    Cookie::setNation(nation);
    CreateLeagueSession::nation = nation;
    close();
    if (_onChoosed) _onChoosed();
}
