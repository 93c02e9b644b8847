/*
 * Shows the terms of a first contract and collects the player's name. create hands over the club
 * and the callback, awake binds the layout's parts, and start generates the contract for that club
 * and fills in the texts. Signing passes on only the name; the generated contract is local to
 * start. Closing leaves without calling the callback.
 */
#include "ui/career/FirstContractView.h"

#include "career/K4RContractGenerator.h"
#include "engine/ui/InputField.h"
#include "services/LM.h"
#include "ui/career/PlayerNameRule.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

// teamID must be set before start runs, because the contract is generated from it there.
FirstContractView* FirstContractView::create(int teamID, std::function<void(const std::string&)> callBack) {
    auto* view = HubLayouts::create<FirstContractView>(LAYOUT);
    if (!view) return nullptr;
    view->teamID = teamID;
    view->callBack = std::move(callBack);
    return view;
}

// -1 stands for staying in the league. 1 has a text of its own; 4, for example, uses the general
// text with 4 filled in.
std::string FirstContractView::teamOrderText(int teamOrder) {
    if (teamOrder == -1) return LM::getText("keepLeague");
    return LM::getText(teamOrder == 1 ? "c_teamOrder1" : "c_teamOrder", {teamOrder});
}

void FirstContractView::awake() {
    slaryTxt = part<engine::Text>(*this, "Panel/salary/value");
    goalAwardTxt = part<engine::Text>(*this, "Panel/goalAward/value");
    assistAwardTxt = part<engine::Text>(*this, "Panel/assistAward/value");
    teamOrderTxt = part<engine::Text>(*this, "Panel/teamOrder/value");
    starPointsTxt = part<engine::Text>(*this, "Panel/starPoints/value");
    awardCoinTxt = part<engine::Text>(*this, "Panel/awardCoin/value");
    awardStarPointsTxt = part<engine::Text>(*this, "Panel/awardStarPoints/value");
    nameTxt = part<engine::InputField>(*this, "Panel/name");
    onClick(this, "Panel/signBtn", &FirstContractView::onChoose);
    onClick(this, "Panel/closeBtn", &FirstContractView::onClose);
}

void FirstContractView::start() {
    const K4RContractVO c = K4RContractGenerator().generate(teamID, false);
    setText(slaryTxt, std::to_string(c.salary));
    setText(goalAwardTxt, std::to_string(c.goalAward));
    setText(assistAwardTxt, std::to_string(c.assistAward));
    setText(starPointsTxt, std::to_string(c.winAwardPoints));
    setText(awardCoinTxt, std::to_string(c.awardCoinWhenDone));
    setText(awardStarPointsTxt, std::to_string(c.awardStarPointsWhenDone));
    setText(teamOrderTxt, teamOrderText(c.teamOrder));
}

void FirstContractView::onChoose() {
    engine::InputField* field = nameTxt.get();
    // A second tap while the view is already going away must not report the name twice.
    if (!field || gameObject()->isDestroyPending()) return;
    const std::optional<std::string> name = PlayerNameRule::accepted(field->text());
    // A refused name keeps the view open with the default filled in, so the next tap can sign with
    // it.
    if (!name) {
        field->setText(PlayerNameRule::DEFAULT_NAME);
        return;
    }
    world().destroy(gameObject());
    callOnce(callBack, *name);
}

void FirstContractView::onClose() {
    world().destroy(gameObject());
}

// Drops the callback together with whatever it captured.
void FirstContractView::onDestroy() {
    callBack = nullptr;
}
