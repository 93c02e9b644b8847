/*
 * Obtains a server time by querying several addresses at once and extrapolates it with the
 * monotonic clock. Waking registers the timer and loads the addresses, starting launches the
 * query, and from there the answers and a time-out routine race to report the outcome. Each query
 * has its own number, which lets callbacks of a replaced query be recognised and dropped.
 */
#include "career/GMTTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "platform/Clock.h"
#include "platform/HttpDate.h"
#include "platform/SettingsStore.h"
#include "services/HttpService.h"

namespace {

engine::Ref<GMTTimer>& registered() {
    static engine::Ref<GMTTimer> timer;
    return timer;
}

}  // namespace

GMTTimer* GMTTimer::instance() {
    GMTTimer* timer = registered().get();
    // A timer already marked for destruction counts as gone, so another one waking meanwhile can
    // take its place.
    return timer && !timer->gameObject()->isDestroyPending() ? timer : nullptr;
}

std::optional<std::int64_t> GMTTimer::GMT2Local(std::string_view text) {
    if (text.empty() || text == "null") return std::nullopt;
    return platform::parseHttpDateAnyZone(text);
}

double GMTTimer::nowLocalSeconds() {
    return platform::Clock::utcSeconds();
}

std::int64_t GMTTimer::nowServerTime() const {
    if (!startServerTime) return static_cast<std::int64_t>(std::floor(nowLocalSeconds()));
    // Counting on the monotonic clock keeps a changed device clock from moving the time. Part
    // seconds are cut: a time of 1000 received at 50.0 reads 1002 at 52.9.
    const double elapsed = std::max(0.0, platform::Clock::monotonicSeconds() - startClientTime);
    return *startServerTime + static_cast<std::int64_t>(elapsed);
}

double GMTTimer::nowServerSeconds() const {
    return startServerTime ? static_cast<double>(nowServerTime()) : nowLocalSeconds();
}

void GMTTimer::awake() {
    if (instance() && instance() != this) {
        // The flag keeps start() from sending a query should it still run before the object is
        // gone.
        duplicate_ = true;
        world().destroy(gameObject());
        return;
    }
    registered() = this;
    world().dontDestroyOnLoad(gameObject());
    platform::SettingsStore& settings = platform::SettingsStore::shared();
    urls.clear();
    for (std::size_t i = 0; i < URL_SETTINGS.size(); ++i)
        urls.push_back(settings.getString(URL_SETTINGS[i], DEFAULT_URLS[i]));
}

void GMTTimer::start() {
    if (!duplicate_) getTime();
}

void GMTTimer::onDestroy() {
    cancelRequests();
    // A duplicate's destruction must not clear the registration of the timer that was kept.
    if (registered().get() == this) registered().reset();
}

// The old requests and time-out go first, then the number rises and the failure state is reset, so
// nothing from the previous query counts in the new one.
void GMTTimer::getTime() {
    cancelRequests();
    stopTimeOut();
    const std::uint64_t query = ++query_;
    failNum = 0;
    failureReported_ = false;
    platform::Http& http = HttpService::http(world());
    engine::Ref<GMTTimer> self(this);
    for (const std::string& url : urls) {
        requests_.push_back(
            http.get({url, {}, {}, REQUEST_TIMEOUT_SECONDS}, [self, query](const platform::HttpResponse& r) {
                if (GMTTimer* timer = self.get()) timer->onAnswer(query, r);
            }));
    }
    timeout_ = startRoutine(timeOut(query));
}

// Only a readable date decides success; the status code is not looked at, so an error page with a
// good "date" header still sets the time.
void GMTTimer::onAnswer(std::uint64_t query, const platform::HttpResponse& response) {
    if (query != query_) return;
    const std::optional<std::string> header = response.header("date");
    const std::optional<std::int64_t> date = header ? GMT2Local(*header) : std::nullopt;
    if (date) {
        // Both values are set before the handlers run, so a listener already finds the timer
        // ready.
        startClientTime = platform::Clock::monotonicSeconds();
        startServerTime = *date;
        // The first time received ends the query: the others would only say the same again.
        cancelRequests();
        stopTimeOut();
        onResultHandler.invoke();
        return;
    }
    ++failNum;
    // With three addresses the third failure reports. If the time-out reported earlier,
    // reportFailure() ignores this call.
    if (failNum >= static_cast<int>(urls.size())) reportFailure();
}

void GMTTimer::reportFailure() {
    if (failureReported_) return;
    failureReported_ = true;
    stopTimeOut();
    onResultHandler.invoke();
}

void GMTTimer::stopTimeOut() {
    if (timeout_) stopRoutine(timeout_);
    timeout_ = {};
}

void GMTTimer::cancelRequests() {
    // Returning early means the HTTP service is not touched when nothing is pending, as when a
    // duplicate is destroyed.
    if (requests_.empty()) return;
    platform::Http& http = HttpService::http(world());
    for (platform::Http::RequestId id : requests_)
        http.cancel(id);
    requests_.clear();
}

engine::Routine GMTTimer::timeOut(std::uint64_t query) {
    // Real seconds: a paused game must not keep the daily award waiting.
    co_await engine::realSeconds(timeoutSeconds);
    // Cleared first because reportFailure() calls stopTimeOut(), which would otherwise stop the
    // routine that is running right now.
    timeout_ = {};
    // The requests go on: an answer that comes later is still reported.
    if (query == query_) reportFailure();
}
