#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The feedback form: a message and an optional e-mail address, posted with this installation's identifier
// as the name. The player hears what the post did: on success a green thanks and the form closes; on
// failure a red hint, and the form stays open with its text for another try.
class FeedbackView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/FeedbackView";

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::InputField> msgTxt;
    engine::Ref<engine::InputField> mailTxt;
    engine::Ref<engine::Button> sendBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> bgBtn;
    engine::Ref<engine::GameObject> loading;
    bool forBadReview = false;

    static FeedbackView* create(bool forBadReview);

    bool sending() const;
    void checkMsg();
    void send();
    void onDone(bool sent);
    void close();

    void awake() override;
    void start() override;

private:
    void setButtons(bool on);
};
