/*
 * Looks up career texts through the installed source or, with none set, through LM, and builds
 * placing words from them.
 */
#include "career/CareerTexts.h"

#include "services/LM.h"

CareerTexts::Source& CareerTexts::source() {
    static Source current;
    return current;
}

void CareerTexts::setSource(Source source) {
    CareerTexts::source() = std::move(source);
}

// Only an installed source gets the "UD-" and "EM-" marks here; LM's answer is passed on as it
// comes.
std::string CareerTexts::getText(std::string_view key) {
    if (!source()) return LM::getText(key);
    std::optional<std::string> text = source()(key);
    if (!text) return "UD-" + std::string(key);
    if (text->empty()) return "EM-" + std::string(key);
    return *text;
}

std::string CareerTexts::getOrderStr(int place, bool useChampion) {
    if (place == 1 && useChampion) return toUpper(getText("champion"));
    if (place >= 1 && place <= 3) return getText("order" + std::to_string(place));
    // With an "order_x" text of "#0#th", place 4 becomes "4th".
    std::string text = getText("order_x");
    replaceAll(text, "#0#", std::to_string(place));
    return text;
}

std::string CareerTexts::toUpper(std::string_view text) {
    return LM::toUpper(text);
}

void CareerTexts::replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty pattern is found at every position, so the loop below would not end. Resuming after
    // the inserted text keeps a replacement that contains the pattern from being replaced again.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
