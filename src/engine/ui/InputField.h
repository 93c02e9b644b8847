#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A line of text the player types: a press focuses it; typed text (the input's text of each frame) is
// added, Backspace takes the last character back, Return or Escape or a press elsewhere ends the edit.
// Its text element shows the text with a caret while focused; the placeholder shows while it is empty.
class InputField final : public Selectable, public DeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Characters (code points) at most; 0 for no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onPointerDown(PointerEventData& data) override;
    void onDeselect(PointerEventData& data) override;

private:
    void refreshDisplay();
    bool append(std::string_view typed);

    std::string text_;
    std::string shown_;
    bool focused_ = false;
};

}  // namespace engine
