#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine
class SimpleVList;

// The language chooser: thirteen languages, the current one marked. Confirming another language stores
// it and rebuilds the hub in it behind the loading screen; the background closes without a change.
class ChooseLangView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/ChooseLangView";
    static constexpr float RELOAD_DELAY = 1.5f;
    // The list's order; a language is stored by its place in LM::LANG_ARR.
    static constexpr std::array<const char*, 13> CODES = {"en", "es", "pt", "it", "fr", "ru", "de",
                                                          "zh", "cn", "ko", "jr", "in", "tr"};

    engine::Ref<engine::GameObject> helpObj;
    engine::Ref<SimpleVList> list;
    int chooseLangID = -1;

    static ChooseLangView* create();
    // The place of a code in LM::LANG_ARR; -1 for none.
    static int langIndex(const std::string& code);

    void onChoose(int dex);
    void onClose();
    void closeByBg();
    void onHelpTranslation();

    void awake() override;
    void start() override;
};

// One language of the chooser; its toggle only marks the chosen one.
class LangRender : public ARender {
public:
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Toggle> toggle;

    void refreshView() override;
    void onSelect() override;
    void onDisSelect() override;

    void awake() override;
    void start() override;

private:
    const std::string* code() const { return dataAs<std::string>(); }
};
