/*
 * Shared behaviour of the customisation cells. A refresh compares the cell's value with the
 * career's, sets or clears the mark, then lets the concrete cell draw its picture. A click sends
 * the value to the page found among the cell's parents, and the page does the choosing. Skin, hair
 * colour and shoes cells carry a SkinColorVO and offer its id; the others carry a plain int.
 */
#include "ui/career/CustomRenders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/career/CustomPages.h"
#include "ui/career/SkinColorVO.h"
#include "ui/framework/ScreenParts.h"

namespace {

int colorId(const ARender& cell) {
    const SkinColorVO* vo = cell.dataAs<SkinColorVO>();
    return vo ? vo->id : -1;
}

// Looked up at each click, not stored; null outside such a page, and the callers then do nothing.
template <class Page>
Page* pageOf(const ARender& cell) {
    return cell.getComponentInParent<Page>();
}

}  // namespace

int CustomRender::value() const {
    const int* v = dataAs<int>();
    return v ? *v : -1;
}

// Both outcomes are applied, so a cell given new data loses the mark of its old value.
void CustomRender::refreshView() {
    ARender::refreshView();
    if (value() == careerValue(option()))
        onSelect();
    else
        onDisSelect();
    drawPicture();
}

void CustomRender::onSelect() {
    ARender::onSelect();
    if (engine::Transform* mark = transform()->find(MARK)) mark->gameObject()->setActive(true);
}

void CustomRender::onDisSelect() {
    ARender::onDisSelect();
    if (engine::Transform* mark = transform()->find(MARK)) mark->gameObject()->setActive(false);
}

void CustomRender::onClickRender() {
    ARender::onClickRender();
    // A cell without data has value -1, so its click chooses nothing.
    if (value() >= 0) choose(value());
}

void CustomRender::tint() {
    const SkinColorVO* vo = dataAs<SkinColorVO>();
    // Without an Image or a SkinColorVO the colour stays as it was.
    if (auto* img = getComponent<engine::Image>(); img && vo) img->color = vo->color;
}

void CustomRender::showSpriteOf(const char* prefix) {
    // The value is the end of the sprite name: prefix "icons/head/" with value 7 gives
    // "icons/head/7".
    screen_parts::showSprite(getComponent<engine::Image>(), prefix + std::to_string(value()));
}

void CustomRender::showNumber() {
    if (engine::Transform* t = transform()->find("Text"))
        if (auto* text = t->gameObject()->getComponent<engine::Text>())
            text->setText(std::to_string(value()));
}

int CustomSkinRender::value() const {
    return colorId(*this);
}

int CustomHairColorRender::value() const {
    return colorId(*this);
}

int CustomShoesRender::value() const {
    return colorId(*this);
}

void CustomSkinRender::choose(int v) {
    if (auto* page = pageOf<CustomCommonView>(*this)) page->onChooseSkin(v);
}

void CustomNumberRender::choose(int v) {
    if (auto* page = pageOf<CustomCommonView>(*this)) page->onChooseNumber(v);
}

void CustomHairStyleRender::choose(int v) {
    if (auto* page = pageOf<CustomHairView>(*this)) page->onChooseHairStyle(v);
}

void CustomHairColorRender::choose(int v) {
    if (auto* page = pageOf<CustomHairView>(*this)) page->onChooseHairColor(v);
}

void CustomBeardStyleRender::choose(int v) {
    if (auto* page = pageOf<CustomHairView>(*this)) page->onChooseBeardStyle(v);
}

void CustomKitRender::choose(int v) {
    if (auto* page = pageOf<CustomKitsView>(*this)) page->onChooseKit(v);
}

void CustomShoesRender::choose(int v) {
    if (auto* page = pageOf<CustomShoesView>(*this)) page->onChooseShoes(v);
}
