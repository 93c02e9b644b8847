#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class HttpTransfer;

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;             // http:// or https:// only
    HttpFields query;            // appended to the url, names and values escaped
    HttpFields headers;          // extra request headers; CR, LF or NUL in one refuses the request
    double timeoutSeconds = 30;  // for the whole request; 0 or less: no limit
};

struct HttpResponse {
    bool ok = false;     // an answer came with a status below 400
    long status = 0;     // 0 when no answer came
    std::string body;    // also kept for error statuses
    HttpFields headers;  // of the final answer (after redirects), in order
    std::string error;   // why ok is false

    // The first header of that name, whatever its case.
    std::optional<std::string> header(std::string_view name) const;
};

// HTTP on libcurl's multi interface. Nothing blocks: requests advance and complete in poll(),
// which the engine calls once a frame, and each completion runs its callback there, on the calling
// thread. A refused request (bad url or header) also completes in the next poll(), never inside the
// call that started it. TLS peers and host names are verified.
class Http {
public:
    using RequestId = std::uint64_t;  // 0 names no request
    using Callback = std::function<void(const HttpResponse&)>;

    // Bodies and headers are outside input: a larger answer fails.
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;

    Http();
    // Drops every request still running without calling back. Not from inside a callback.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    RequestId get(const HttpRequest& request, Callback onDone);
    // application/x-www-form-urlencoded; names and values escaped.
    RequestId postForm(const HttpRequest& request, const HttpFields& form, Callback onDone);
    // The request's callback will not run. False when the id is unknown or already delivered.
    bool cancel(RequestId id);
    void poll();
    std::size_t pending() const { return transfers_.size(); }

private:
    RequestId start(const HttpRequest& request, const HttpFields* form, Callback onDone);
    void deliverReady();

    void* multi_ = nullptr;
    RequestId nextId_ = 1;
    std::unordered_map<RequestId, std::unique_ptr<HttpTransfer>> transfers_;
    std::vector<RequestId> ready_;  // completed, callbacks not yet run
};

}  // namespace platform
