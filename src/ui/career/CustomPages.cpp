/*
 * Fills the lists of the customisation pages and passes each choice on. Colour lists come from the
 * palette found on the enclosing customisation screen, while numbers, styles and kits are plain
 * integer ranges. The choose methods hand their value to chooseOption with the option that fits,
 * which writes, previews and saves it. The name takes its own path: it is cleaned, stored and
 * announced to the session here.
 */
#include "ui/career/CustomPages.h"

#include <numeric>
#include <optional>
#include <string>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "looks/PlayerColors.h"
#include "looks/SetSkin.h"
#include "ui/career/CustomChoice.h"
#include "ui/career/CustomPlayerView.h"
#include "ui/career/PlayerNameRule.h"
#include "ui/career/SkinColorVO.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/ScreenParts.h"

using namespace screen_parts;

namespace {

std::vector<int> range(int first, int last) {
    // Both ends are included: range(2, 21) holds 20 numbers. last must not be below first - 1, as
    // a negative count would turn into a huge size.
    std::vector<int> v(static_cast<std::size_t>(last - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}

DataProvider colorItems(const std::vector<engine::Color>& palette) {
    std::vector<SkinColorVO> items;
    // A colour's ID is its place in the palette. Reordering a palette would therefore give careers
    // already saved a different colour.
    for (std::size_t i = 0; i < palette.size(); ++i)
        items.push_back({static_cast<int>(i), palette[i]});
    return DataProviderUtil::make(items);
}

using Palette = std::vector<engine::Color> PlayerColors::*;

DataProvider colorsOf(const engine::Component& page, Palette list) {
    const PlayerColors* palette = CustomPlayerView::paletteOf(page);
    // A page outside the customisation screen, or a screen without a palette, gets an empty list.
    return colorItems(palette ? palette->*list : std::vector<engine::Color>{});
}

void fill(const engine::Ref<SimpleVList>& list, DataProvider data) {
    if (SimpleVList* l = list.get()) l->setDataProvider(std::move(data));
}

// The one list below a single-list page.
SimpleVList* onlyList(const engine::Component& page) {
    return page.getComponentInChildren<SimpleVList>(true);
}

}  // namespace

void CustomCommonView::awake() {
    numbers = range(FIRST_NUMBER, LAST_NUMBER);
    nameTxt = part<engine::InputField>(*this, "name");
    skinList = part<SimpleVList>(*this, "skin/viewport/content");
    numberList = part<SimpleVList>(*this, "number/viewport/content");
    if (engine::InputField* field = nameTxt.get())
        field->onEndEdit.add(
            whileAlive(this, [](CustomCommonView& v, const std::string&) { v.onEndEditName(); }));
}

void CustomCommonView::start() {
    // The name is set without notifying, so filling the field does not count as an edit by the
    // player.
    if (const K4RGlobalStatusVO* c = K4RGlobalCookie::currentLeagueData())
        if (engine::InputField* field = nameTxt.get()) field->setTextWithoutNotify(c->playerName);
    fill(skinList, colorsOf(*this, &PlayerColors::skinColors));
    fill(numberList, DataProviderUtil::make(numbers));
}

void CustomCommonView::onEndEditName() {
    engine::InputField* field = nameTxt.get();
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!field || !career) return;
    const std::string name = PlayerNameRule::clean(field->text());
    // Leaves before the field or the career is touched, so the stored name survives an entry that
    // cleans to nothing.
    if (name.empty()) return;
    // Puts the cleaned name back so the player sees what is stored, without raising another edit
    // event.
    field->setTextWithoutNotify(name);
    career->playerName = name;
    K4RGlobalCookie::saveCurrentLeague();
    if (K4RGlobalSession* session = K4RGlobalSession::instance()) session->onNameChange.invoke();
}

void CustomCommonView::onChooseSkin(int id) {
    chooseOption(*this, custom_options::SKIN, id);
}

void CustomCommonView::onChooseNumber(int id) {
    chooseOption(*this, custom_options::NUMBER, id);
}

void CustomHairView::awake() {
    sytleList = part<SimpleVList>(*this, "style/viewport/content");
    colorList = part<SimpleVList>(*this, "color/viewport/content");
    beardList = part<SimpleVList>(*this, "beard/viewport/content");
}

void CustomHairView::start() {
    fill(colorList, colorsOf(*this, &PlayerColors::hairColors));
    // Styles count from 0 and range includes its end, hence the - 1: 10 styles would give the IDs
    // 0 to 9.
    fill(sytleList, DataProviderUtil::make(range(0, SetSkin::HAIR_STYLES - 1)));
    fill(beardList, DataProviderUtil::make(range(0, SetSkin::BEARD_STYLES - 1)));
}

void CustomHairView::onChooseHairStyle(int id) {
    chooseOption(*this, custom_options::HAIR_STYLE, id);
}

void CustomHairView::onChooseHairColor(int id) {
    chooseOption(*this, custom_options::HAIR_COLOR, id);
}

void CustomHairView::onChooseBeardStyle(int id) {
    chooseOption(*this, custom_options::BEARD, id);
}

std::vector<int> CustomKitsView::kits() {
    // Kits count from 1, unlike hair and beard styles, so the IDs run from 1 to 30 and are stored
    // as they are.
    return range(1, KITS);
}

void CustomKitsView::start() {
    // This page has no stored list reference; it looks its only list up when it starts.
    if (SimpleVList* list = onlyList(*this)) list->setDataProvider(DataProviderUtil::make(kits()));
}

void CustomKitsView::onChooseKit(int id) {
    chooseOption(*this, custom_options::KIT, id);
}

void CustomShoesView::start() {
    if (SimpleVList* list = onlyList(*this))
        list->setDataProvider(colorsOf(*this, &PlayerColors::shoesColors));
}

void CustomShoesView::onChooseShoes(int id) {
    chooseOption(*this, custom_options::SHOES, id);
}
