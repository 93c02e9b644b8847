#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "platform/Http.h"

// Posts one feedback message to the web form at the setting URL_SETTING, then removes itself. The
// outcome goes to the analytics ("SentFeedback_Success" or "SentFeedback_Fail") and, when given, to
// the sender's callback. A scene load before the answer ends the send without an outcome.
class SendToGoogleForm : public engine::Component {
public:
    static constexpr const char* URL_SETTING = "feedbackUrl";
    static constexpr const char* DEFAULT_URL = "https://example.invalid/feedback";
    static constexpr const char* NAME_FIELD = "entry.671466414";
    static constexpr const char* EMAIL_FIELD = "entry.518119313";
    static constexpr const char* MESSAGE_FIELD = "entry.2017386668";

    using Done = std::function<void(bool sent)>;

    // `name` is the name field (the feedback screen passes the device's identifier).
    static void create(const std::string& name, const std::string& email, const std::string& msg,
                       Done onDone = {});

    std::string Name, Email, Msg;
    std::string BASE_URL;  // read from the setting when the component wakes
    double timeoutSeconds = 30;
    Done onDone;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onAnswer(const platform::HttpResponse& response);

    platform::Http::RequestId request_ = 0;
};
