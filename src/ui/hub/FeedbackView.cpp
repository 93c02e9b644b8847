/*
 * Runs the feedback form from opening to reply. create builds it from its layout, awake finds the
 * parts and wires the buttons, and start sets the first state. The active state of the loading
 * object is the one record of a post in progress: send turns it on, onDone turns it off, and the
 * button rules read it through sending().
 */
#include "ui/hub/FeedbackView.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "platform/DeviceFacts.h"
#include "services/LM.h"
#include "services/SendToGoogleForm.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

FeedbackView* FeedbackView::create(bool forBadReview) {
    auto* view = HubLayouts::create<FeedbackView>(LAYOUT);
    // Must be set before start runs, since start picks the title and the background button's state
    // from it.
    if (view) view->forBadReview = forBadReview;
    return view;
}

void FeedbackView::awake() {
    titleTxt = part<engine::Text>(*this, "Panel/titleTxt");
    msgTxt = part<engine::InputField>(*this, "Panel/msgTxt");
    mailTxt = part<engine::InputField>(*this, "Panel/mailTxt");
    loading = object(*this, "Panel/loading");
    sendBtn = onClick(this, "Panel/sendBtn", &FeedbackView::send);
    cancelBtn = onClick(this, "Panel/cancelBtn", &FeedbackView::close);
    bgBtn = onClick(this, "bg", &FeedbackView::close);
    if (engine::InputField* f = msgTxt.get())
        f->onValueChanged.add(whileAlive(this, [](FeedbackView& v, const std::string&) { v.checkMsg(); }));
}

void FeedbackView::start() {
    show(loading, false);
    checkMsg();
    setText(titleTxt, LM::getText(forBadReview ? "feedback1" : "feedback2"));
    if (engine::Button* b = bgBtn.get()) b->setInteractable(!forBadReview);
}

bool FeedbackView::sending() const {
    return loading && loading->activeSelf();
}

// Runs at each change of the text and after each change of the other buttons. One blank space
// already counts as a message, because only an empty text is refused.
void FeedbackView::checkMsg() {
    const bool haveMsg = msgTxt && !msgTxt->text().empty();
    if (engine::Button* b = sendBtn.get()) b->setInteractable(haveMsg && !sending());
}

// Ends in checkMsg, which asks sending(), so callers switch the loading object first. In the other
// order, a failed post would leave the send button disabled until the next edit.
void FeedbackView::setButtons(bool on) {
    if (engine::Button* b = cancelBtn.get()) b->setInteractable(on);
    if (engine::Button* b = bgBtn.get()) b->setInteractable(on && !forBadReview);
    checkMsg();
}

void FeedbackView::send() {
    // Repeats the button's own condition, so a direct call cannot start a second post or send an
    // empty message.
    if (sending() || !msgTxt || msgTxt->text().empty()) return;
    show(loading, true);
    setButtons(false);
    SendToGoogleForm::create(platform::DeviceFacts::installationId(), mailTxt ? mailTxt->text() : "",
                             msgTxt->text(),
                             whileAlive(this, [](FeedbackView& v, bool sent) { v.onDone(sent); }));
}

void FeedbackView::onDone(bool sent) {
    show(loading, false);
    if (!sent) {
        GameHint::create(LM::getText("feedbackFail"), engine::Color::red);
        setButtons(true);
        return;
    }
    GameHint::create(LM::getText("feedbackSent"), engine::Color::green);
    engine::Log::debug("done");
    close();
}

void FeedbackView::close() {
    world().destroy(gameObject());
}
