/*
 * Finds the label on its own object once, then writes the looked-up text into it, upper-cased when
 * asked.
 */
#include "ui/framework/TText.h"

#include "engine/ui/Text.h"
#include "services/LM.h"

void TText::awake() {
    _txt = getComponent<engine::Text>();
    lookUp();
}

void TText::onEnable() {
    if (resetWhenEnable) lookUp();
}

void TText::lookUp() {
    engine::Text* txt = _txt.get();
    if (!txt || key.empty()) return;
    std::string text = LM::getText(key);
    txt->setText(uppercase ? LM::toUpper(text) : text);
}
