/*
 * Carries one form post on a temporary object. create fills in the fields, awake reads the
 * address, start sends the post, and onAnswer reports the outcome and destroys the object.
 * request_ is non-zero only while an answer is awaited, which tells onDestroy whether there is
 * something to cancel.
 */
#include "services/SendToGoogleForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "platform/SettingsStore.h"
#include "services/AM.h"
#include "services/HttpService.h"

void SendToGoogleForm::create(const std::string& name, const std::string& email, const std::string& msg,
                              Done onDone) {
    // The fields are filled after addComponent returns, so awake must not use them; start is the
    // first to read them.
    engine::GameObject* go = engine::World::current()->createObject("SendToGoogleForm");
    auto* form = go->addComponent<SendToGoogleForm>();
    form->Name = name;
    form->Email = email;
    form->Msg = msg;
    form->onDone = std::move(onDone);
}

void SendToGoogleForm::awake() {
    BASE_URL = platform::SettingsStore::shared().getString(URL_SETTING, DEFAULT_URL);
}

void SendToGoogleForm::start() {
    const platform::HttpFields form = {{NAME_FIELD, Name}, {EMAIL_FIELD, Email}, {MESSAGE_FIELD, Msg}};
    // The callback holds a Ref instead of a bare this, so an answer that finds the component gone
    // does nothing.
    engine::Ref<SendToGoogleForm> self(this);
    request_ = HttpService::http(world()).postForm({BASE_URL, {}, {}, timeoutSeconds}, form,
                                                   [self](const platform::HttpResponse& r) {
                                                       if (SendToGoogleForm* me = self.get()) me->onAnswer(r);
                                                   });
}

void SendToGoogleForm::onDestroy() {
    if (request_ != 0) HttpService::http(world()).cancel(request_);
}

void SendToGoogleForm::onAnswer(const platform::HttpResponse& response) {
    // Cleared first, so the destroy at the end does not cancel a request that is already answered.
    request_ = 0;
    if (response.ok) {
        engine::Log::debug("Form upload complete!");
        AM::instance().logEvent("SentFeedback_Success");
    } else {
        engine::Log::warning("feedback not sent: " + response.error);
        AM::instance().logEvent("SentFeedback_Fail");
    }
    if (onDone) onDone(response.ok);
    world().destroy(gameObject());
}
