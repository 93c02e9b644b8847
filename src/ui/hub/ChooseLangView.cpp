/*
 * Shows the languages as a list and holds the pending choice in chooseLangID until it is
 * confirmed. A selected LangRender looks up the chooser among its parents and passes it an index,
 * which onClose compares with the language in use before storing it and reloading the scene. Rows
 * follow CODES while ids are places in LM::LANG_ARR, so langIndex has to translate between the two
 * orders.
 */
#include "ui/hub/ChooseLangView.h"

#include <string>
#include <vector>

#include "career/Cookie.h"
#include "career/RemoteConfigLoader.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"
#include "engine/ui/Toggle.h"
#include "services/LM.h"
#include "ui/framework/Alert.h"
#include "ui/framework/ListData.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/StageLoading.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

ChooseLangView* ChooseLangView::create() {
    return HubLayouts::create<ChooseLangView>(LAYOUT);
}

int ChooseLangView::langIndex(const std::string& code) {
    for (std::size_t i = 0; i < LM::LANG_ARR.size(); ++i)
        if (code == LM::LANG_ARR[i]) return static_cast<int>(i);
    return -1;
}

void ChooseLangView::awake() {
    list = part<SimpleVList>(*this, "Panel/scroll/viewport/content");
    helpObj = object(*this, "Panel/helpBtn");
    onClick(this, "bg", &ChooseLangView::closeByBg);
    onClick(this, "Panel/okBtn", &ChooseLangView::onClose);
    onClick(this, "Panel/helpBtn", &ChooseLangView::onHelpTranslation);
}

void ChooseLangView::start() {
    std::vector<std::string> codes(CODES.begin(), CODES.end());
    if (SimpleVList* l = list.get()) l->setDataProvider(DataProviderUtil::make(codes));
    // Starting from the language in use makes a confirmation without a selection change nothing.
    chooseLangID = LM::CURRENT_LANG();
    show(helpObj, RemoteConfigLoader::getIntValue(RemoteConfigLoader::HELP_TRANSLATION) == 1);
}

void ChooseLangView::onChoose(int dex) {
    chooseLangID = dex;
}

void ChooseLangView::onClose() {
    world().destroy(gameObject());
    // The -1 of a code that is not in LANG_ARR ends here too, so it is never stored.
    if (chooseLangID < 0 || chooseLangID == LM::CURRENT_LANG()) return;
    Cookie::setLang(chooseLangID);
    // The switch comes before the loading text is asked for.
    LM::setCURRENT_LANG(chooseLangID);
    StageLoading::create(LM::getText("loading"), true);
    // The callback captures nothing, so it can still run after this component is destroyed.
    DelayCall::call([] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, RELOAD_DELAY);
}

void ChooseLangView::closeByBg() {
    world().destroy(gameObject());
}

void ChooseLangView::onHelpTranslation() {
    Alert::create(LM::getText("helpTranslation"), nullptr, nullptr, false);
}

void LangRender::awake() {
    txt = part<engine::Text>(*this, "txt");
    toggle = part<engine::Toggle>(*this, "toggle");
    needUpdateSelectRender = true;
}

void LangRender::start() {
    // A tap must not flip the mark by itself; it follows the list's selection through onSelect and
    // onDisSelect.
    if (engine::Toggle* t = toggle.get()) t->setInteractable(false);
}

void LangRender::refreshView() {
    ARender::refreshView();
    const std::string* c = code();
    if (!c) return;
    const bool current = *c == LM::currentLangName();
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(current);
    // The text key is built from the place in LANG_ARR, not from the row: place 4 asks for
    // "lang4".
    setText(txt, LM::getText("lang" + std::to_string(ChooseLangView::langIndex(*c))));
}

void LangRender::onSelect() {
    ARender::onSelect();
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(true);
    const std::string* c = code();
    auto* chooser = getComponentInParent<ChooseLangView>();
    if (c && chooser) chooser->onChoose(ChooseLangView::langIndex(*c));
}

void LangRender::onDisSelect() {
    ARender::onDisSelect();
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(false);
}
