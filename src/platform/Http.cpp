/*
 * Runs many HTTP transfers side by side on one libcurl multi handle, driven from poll().
 * transfers_ owns each request from start() until delivery or cancellation, while ready_ holds
 * just the ids whose outcome is known. Refused requests enter ready_ in start(), finished ones in
 * poll(), and both leave through deliverReady(), so callbacks have a single way out.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/HttpTransfer.h"

namespace platform {
namespace {

void initCurlOnce() {
    // The static local makes global initialisation happen once per process, even with several Http
    // objects; a failure is logged again for each of them.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        engine::Log::error(std::string("http: curl init failed: ") + curl_easy_strerror(result));
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalNoCase(key, name)) return value;
    }
    return std::nullopt;
}

Http::Http() {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) engine::Log::error("http: cannot create the request pool");
}

Http::~Http() {
    // libcurl wants easy handles gone before their multi handle is cleaned up, so the transfers go
    // first.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

Http::RequestId Http::get(const HttpRequest& request, Callback onDone) {
    return start(request, nullptr, std::move(onDone));
}

Http::RequestId Http::postForm(const HttpRequest& request, const HttpFields& form, Callback onDone) {
    return start(request, &form, std::move(onDone));
}

Http::RequestId Http::start(const HttpRequest& request, const HttpFields* form, Callback onDone) {
    RequestId id = nextId_++;
    auto transfer = std::make_unique<HttpTransfer>(id, std::move(onDone));
    if (!transfer->setUp(request, form) || !transfer->attach(static_cast<CURLM*>(multi_))) {
        engine::Log::warning("http: " + transfer->refusal());
        // The refused transfer is still stored below, so it counts as pending and can be cancelled
        // until it is delivered.
        ready_.push_back(id);
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

bool Http::cancel(RequestId id) {
    // An id may remain in ready_ after this; deliverReady() finds no transfer for it and skips it.
    return transfers_.erase(id) > 0;
}

void Http::poll() {
    if (multi_) {
        CURLM* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* transfer = nullptr;
            // The handle's private pointer leads from libcurl's message back to the transfer that
            // owns it.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (!transfer) continue;
            transfer->complete(message->data.result);
            ready_.push_back(transfer->id());
        }
    }
    // Runs after the message loop, so a callback that cancels a request cannot destroy a handle
    // the loop is still using.
    deliverReady();
}

void Http::deliverReady() {
    // Callbacks may start or cancel requests: work on a copy and look each id up again.
    std::vector<RequestId> ready;
    ready.swap(ready_);
    for (RequestId id : ready) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        std::unique_ptr<HttpTransfer> transfer = std::move(it->second);
        // Erased before the callback runs: inside it, pending() no longer counts this request and
        // cancel() on its id gives false.
        transfers_.erase(it);
        HttpResponse response = transfer->finish();
        Callback callback = std::move(transfer->callback());
        transfer.reset();
        if (callback) callback(response);
    }
}

}  // namespace platform
