#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/Http.h"

// The server-time clock of the daily award: asks three web servers at once for the "date" header of
// their answer and from then on counts the device's monotonic seconds on top of the first time received.
// Until a time has come it is not ready and gives the device's time. Every time here is UTC seconds
// since 1970, so a change of time zone or daylight saving never moves a cool-down.
//
// Each query calls onResultHandler once for its outcome: at the first good answer, when every server
// has failed, or at the time-out, whichever comes first. A good answer that comes after a failure or
// the time-out sets the time and calls once more, so that a screen showing "not ready" learns the time;
// later answers of that query are dropped. A query replaced by a new getTime() never calls. The
// addresses are the settings URL_SETTINGS (defaults DEFAULT_URLS).
//
// Placed in a scene; the first timer made is kept across scene loads and queries when it starts; a later
// copy removes itself.
class GMTTimer : public engine::Component {
public:
    using NoParamDelegate = engine::Event<>;

    static constexpr std::array<const char*, 3> URL_SETTINGS = {"timeServerUrl1", "timeServerUrl2",
                                                                "timeServerUrl3"};
    static constexpr std::array<const char*, 3> DEFAULT_URLS = {
        "https://www.wikipedia.org/", "https://www.debian.org/", "https://www.kernel.org/"};
    static constexpr float QUERY_TIMEOUT_SECONDS = 5;
    static constexpr double REQUEST_TIMEOUT_SECONDS = 30;

    NoParamDelegate onResultHandler;
    std::vector<std::string> urls;  // read from the settings when the timer wakes
    float timeoutSeconds = QUERY_TIMEOUT_SECONDS;
    int failNum = 0;                              // failed answers of the running query
    std::optional<std::int64_t> startServerTime;  // the last time received; none yet
    double startClientTime = 0;                   // the device's monotonic seconds at that answer

    // The live timer, or null: it is placed in a scene, never made on demand.
    static GMTTimer* instance();

    // Starts a query, replacing one still running.
    void getTime();
    bool isReady() const { return startServerTime.has_value(); }
    // Whole UTC seconds: the server's time when ready, else the device's.
    std::int64_t nowServerTime() const;
    double nowServerSeconds() const;
    // The device's clock, for energy and event refresh.
    static double nowLocalSeconds();
    // The UTC seconds of an HTTP "date" header in any of its three forms, with "GMT", "UTC" or a
    // numeric zone; none for "null" or anything unreadable.
    static std::optional<std::int64_t> GMT2Local(std::string_view text);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onAnswer(std::uint64_t query, const platform::HttpResponse& response);
    void reportFailure();
    void stopTimeOut();
    void cancelRequests();
    engine::Routine timeOut(std::uint64_t query);

    bool duplicate_ = false;
    std::uint64_t query_ = 0;
    bool failureReported_ = false;  // the running query called back without a time
    std::vector<platform::Http::RequestId> requests_;
    engine::RoutineHandle timeout_;
};
