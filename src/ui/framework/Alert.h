#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

// The modal message box: a message and OK, or OK and Cancel. The handler runs before the box goes, so it
// may open the next box or screen at once; the back key cancels a box that has a cancel button.
class Alert : public engine::Component {
public:
    static constexpr const char* LAYOUT = "commonui/Alert";
    static constexpr const char* TEXT = "Panel/top/Text";
    static constexpr const char* OK_BTN = "Panel/btns/okBtn";
    static constexpr const char* CANCEL_BTN = "Panel/btns/cancelBtn";
    static constexpr const char* OK_BTN2 = "Panel/btns/okBtn2";

    bool haveCancel = false;
    std::function<void()> okHandler;
    std::function<void()> cancelHandler;
    engine::Ref<engine::CanvasGroup> _canvasGroup;  // not used by the code

    // The box that is up, when it opened while time ran at normal speed; null otherwise.
    static Alert* instance() { return _instance.get(); }

    static Alert* create(std::string_view desc, std::function<void()> okHandler,
                         std::function<void()> cancelHandler, bool haveCancelBtn);
    // The captions of the confirm buttons and of the cancel button.
    void setBtnStr(std::string_view okStr, std::string_view cancelStr);
    void setTextColor(engine::Color c);
    void onOk();
    void onCancel();
    void show() {}

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void close(std::function<void()>& handler);
    static void setCaption(engine::GameObject* button, std::string_view str);

    engine::Ref<engine::Text> _txt;
    engine::Ref<engine::GameObject> _okBtn;
    engine::Ref<engine::GameObject> _cancelBtn;
    engine::Ref<engine::GameObject> _okBtn2;

    static inline engine::Ref<Alert> _instance;
};
