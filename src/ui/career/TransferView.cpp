/*
 * Runs the screen between two seasons, where the club in the career's acceptedTeamOffer decides
 * what is shown and whether the player can go on. It redraws at start and whenever the session
 * signals onOfferChange. Going on passes from nextSeason through a confirmation box to
 * startNextSeason, which prepares the simulation before the league scene is loaded. Both methods
 * share the _leaving flag, so the move happens once.
 */
#include "ui/career/TransferView.h"

#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RStarPointsUtil.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "meta/Achievements.h"
#include "services/LM.h"
#include "ui/career/OfferListView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/Alert.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// A club missing from the configuration gives an empty name.
std::string clubName(int teamID) {
    const K4RTeamVO* club = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID);
    return club ? club->name : "";
}

}  // namespace

void TransferView::awake() {
    lvTxt = part<engine::Text>(*this, "lv");
    chooseBtn = onClick(this, "chooseBtn", &TransferView::onChoose);
    nextSeasonBtn = onClick(this, "nextSeasonBtn", &TransferView::nextSeason);
    statusTxt = part<engine::Text>(*this, "status");
    teamPart = object(*this, "team");
    yearTxt = part<engine::Text>(*this, "year");
    // The bar is created inside its slot here and found again by its type in animateBar.
    if (engine::Transform* slot = transform()->find("barSlot")) HubLayouts::instantiate(BAR_LAYOUT, slot);
}

void TransferView::start() {
    _changeToken = K4RGlobalSession::instance()->onOfferChange.add(
        whileAlive(this, [](TransferView& v) { v.refreshView(); }));
    stated = true;
    refreshView();
    animateBar();
}

void TransferView::onEnable() {
    // An enable before start is left to start, which animates the bar itself; later enables replay
    // it from 0.
    if (stated) animateBar();
}

void TransferView::onDestroy() {
    // Asking hasInstance first avoids reaching for the session when it has already gone.
    if (_changeToken && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onOfferChange.remove(_changeToken);
    _changeToken = 0;
}

void TransferView::animateBar() {
    // On enable the bar's own object may not be active yet: its parents wake first.
    if (auto* bar = gameObject()->getComponentInChildren<StarPointsBar>(true))
        bar->setValue(0, K4RStarPointsUtil::starPoints(), BAR_DELAY);
}

void TransferView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // Zero means no club has been signed: the next-season button cannot be used and the team part
    // is hidden.
    const int signedClub = career->acceptedTeamOffer;
    if (engine::Button* b = nextSeasonBtn.get()) b->setInteractable(signedClub != 0);
    show(teamPart, signedClub != 0);
    if (signedClub != 0) {
        if (auto* name = part<engine::Text>(*this, "team/name")) name->setText(clubName(signedClub));
        if (auto* stars = part<TeamStars>(*this, "team/stars")) stars->setStar(signedClub);
        setText(statusTxt, LM::getText("haveSignedWith"));
    } else {
        setText(statusTxt, LM::getText("chooseNextSeasonTeam"));
    }
    if (engine::Button* b = chooseBtn.get()) {
        if (auto* caption = part<engine::Text>(*b, "Text")) caption->setText(LM::getText("offerList"));
    }
    setText(yearTxt, LM::getText("endOfSeason", {career->nowYear()}));
    const int level = K4RStarPointsUtil::levelOf(K4RStarPointsUtil::starPoints());
    if (engine::Text* lv = lvTxt.get()) {
        // Level 0 has no caption, so the text is disabled; level 3 would use the key "star3".
        lv->setEnabled(level > 0);
        if (level > 0) lv->setText(LM::getText("star" + std::to_string(level)));
    }
}

void TransferView::nextSeason() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (_leaving || !career || career->acceptedTeamOffer == 0) return;
    // Copied into the confirmation callback, so that startNextSeason can compare the club the
    // player agreed to with the one accepted at that moment.
    const int club = career->acceptedTeamOffer;
    Alert::create(LM::getText("confirmContract", {clubName(club)}),
                  whileAlive(this, [club](TransferView& v) { v.startNextSeason(club); }), nullptr, true);
}

void TransferView::startNextSeason(int club) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // A second box confirmed after the first, or a season that is not over: nothing to start.
    if (_leaving || !career || career->acceptedTeamOffer != club) return;
    if (!K4RGlobalSim::instance().isLeagueAndCupEnd()) {
        engine::Log::error("the next season cannot start before the season ends");
        return;
    }
    // Set only after the checks have passed, so a refused start can be tried again, while further
    // confirmations now return early.
    _leaving = true;
    // The club's new season is prepared before the scene change is scheduled, so the league scene
    // loads after that work.
    K4RGlobalSim::instance().prepareForNextSeason(club);
    StageLoading::create("", true);
    // The callback captures nothing, so it does not depend on this view still existing when the
    // delay ends.
    DelayCall::call([] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, LOAD_AFTER);
    Achievements::checkNewSeason();
}

void TransferView::onChoose() {
    OfferListView::create();
}
