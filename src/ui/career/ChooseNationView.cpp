/*
 * Lists the nations by the strength of their national teams and records the one the player taps. A
 * cell hands its nation's id to the chooser found among its parents. The chooser stores the id in
 * both Cookie and CreateLeagueSession, then opens the sign-in prompt with the callback it was
 * created with. It does not run that callback itself.
 */
#include "ui/career/ChooseNationView.h"

#include <algorithm>

#include "career/Cookie.h"
#include "career/CreateLeagueSession.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/career/LoginGPlayView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/hub/HubLayouts.h"
#include "ui/tutorial/FirstKickDoneView.h"

using namespace screen_parts;

namespace {

float nationalAbility(const K4RNationVO* nation) {
    // The national team is looked up by the nation's own id. A nation without a team counts as 0
    // and so sorts below those with a positive ability.
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(nation->id);
    return team ? team->ability : 0;
}

}  // namespace

ChooseNationView* ChooseNationView::create(std::function<void()> callBack) {
    auto* view = HubLayouts::create<ChooseNationView>(LAYOUT);
    if (view) view->callBack = std::move(callBack);
    return view;
}

void ChooseNationView::awake() {
    list = part<SimpleVList>(*this, "Panel/scroll/viewport/content");
    // After the first run its "Well done!" fades out over this scene: the list comes in once it has gone,
    // so the word is never written over the nations.
    if (world().findObjectOfType<FirstKickDoneView>())
        if (auto* slide = part<UISlideEffect>(*this, "Panel")) slide->delay = FirstKickDoneView::FADE;
}

void ChooseNationView::start() {
    // This is a reference, so the sort below reorders the very list the proxy handed out, not a
    // copy.
    std::vector<const K4RNationVO*>& nations = K4RNationConfProxy::instance().getNationList();
    // Descending order: ability 80 comes before 75. Nations of equal ability come in no fixed
    // order, since std::sort is not stable.
    std::sort(nations.begin(), nations.end(), [](const K4RNationVO* a, const K4RNationVO* b) {
        return nationalAbility(a) > nationalAbility(b);
    });
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::make(nations));
    engine::Log::debug("ChooseNationView: " + std::to_string(nations.size()) + " nations");
}

void ChooseNationView::onChooseNation(int id) {
    if (_chosen) return;  // a second tap while the list slides out
    _chosen = true;
    Cookie::setNation(id);
    // Stored before the prompt opens, because the callback it carries may open the club chooser,
    // which draws its clubs from this value.
    CreateLeagueSession::nation = id;
    LoginGPlayView::create(callBack);
    if (auto* slide = part<UISlideEffect>(*this, "Panel")) {
        // awake may have set a delay to hold back the list's entrance; cleared here so that the
        // exit starts without it.
        slide->delay = 0;
        slide->hide(SlideDirection::leftToRight, false);
    }
}

void ChooseNationView::onDestroy() {
    callBack = nullptr;
}

void NationRender::awake() {
    flagImg = part<engine::Image>(*this, "flag");
    nameTxt = part<engine::Text>(*this, "name");
    Star = part<TeamStars>(*this, "stars");
    onClick(this, "", &NationRender::onChoose);
}

void NationRender::refreshView() {
    ARender::refreshView();
    const K4RNationVO* const* nation = dataAs<const K4RNationVO*>();
    // A cell without a nation keeps what it shows.
    if (!nation || !*nation) return;
    showSprite(flagImg.get(), (*nation)->icon());
    setText(nameTxt, (*nation)->name);
    if (TeamStars* s = Star.get()) {
        const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID((*nation)->id);
        s->setStarValue(team ? team->star : 0);
    }
}

void NationRender::onChoose() {
    const K4RNationVO* const* nation = dataAs<const K4RNationVO*>();
    auto* chooser = getComponentInParent<ChooseNationView>();
    // A tap does nothing when the cell has no nation or stands outside a chooser.
    if (nation && *nation && chooser) chooser->onChooseNation((*nation)->id);
}
