/*
 * Gives a menu figure its looks in two steps: a load method fills the public look fields, and
 * refreshView hands them to the dressing components on the same body. The career player is loaded
 * and shown at start; for a team's player the caller loads and then refreshes, as loading alone
 * changes nothing on screen.
 */
#include "looks/PlayerModel.h"

#include "career/K4RGlobalCookie.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/Randomor.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "looks/SetClothes.h"
#include "looks/SetNumber.h"
#include "looks/SetSkin.h"

namespace {

// The team's looks in the order drawn: shoes, hair style, hair colour, number, skin.
template <class Draw>
void drawTeamLooks(PlayerModel& m, int team, Draw&& range) {
    // An unknown team keeps the kit already set and draws its skin from the lighter range.
    const K4RTeamVO* vo = K4RTeamsConfigProxy::instance().getTeamVOByID(team);
    if (vo) m.kit = vo->kit;
    m.shoes = range(0, 8);
    m.hairStyle = range(0, SetSkin::HAIR_STYLES);
    m.hairColor = range(0, 3);
    m.number = range(2, 22);
    m.skin = vo && vo->isDrakSkin() ? range(4, 6) : range(0, 4);
}

}  // namespace

void PlayerModel::start() {
    if (!isMyPlayer) return;
    loadMyPlayer();
    refreshView();
}

void PlayerModel::loadMyPlayer() {
    // Must outlive r, which refers to it when there is no career.
    const K4RGlobalStatusVO fresh;
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const K4RGlobalStatusVO& r = career ? *career : fresh;
    skin = r.mySkinColor;
    kit = r.myKit;
    shoes = r.myShoes;
    hairStyle = r.myHairStyle;
    hairColor = r.myHairColor;
    beardStyle = r.myBeardStyle;
    number = r.myNumber;
}

void PlayerModel::loadPlayerByTeam(int team) {
    Randomor source(team);
    // One source feeds all five draws, so reordering them or adding one in between changes the
    // looks of every team's player.
    drawTeamLooks(*this, team, [&](int lo, int hi) { return source.Range(lo, hi); });
    // Removes a beard left by an earlier loadMyPlayer.
    beardStyle = 0;
}

void PlayerModel::loadPlayerByTeamRandom(int team) {
    drawTeamLooks(*this, team, [](int lo, int hi) { return engine::Random::Range(lo, hi); });
}

void PlayerModel::refreshView() {
    // Each dressing component is optional; a body without one keeps that part as it is.
    if (auto* clothes = getComponent<SetClothes>()) {
        clothes->wearClothes(kit);
        clothes->wearShoes(shoes);
    }
    if (auto* s = getComponent<SetSkin>()) {
        s->wearSkin(skin);
        s->wearHairStyle(hairStyle);
        s->wearHairColor(hairColor);
        s->wearBeardStyle(beardStyle);
    }
    if (auto* n = getComponent<SetNumber>()) n->wearNumber(number);
}
