/*
 * Carries one HTTP request through curl, from building the handle to a finished response. setUp()
 * comes first and attach() next; while the multi handle runs, curl feeds the two static sinks,
 * then complete() records curl's result and finish() turns everything gathered into the response.
 * A failure before the transfer runs is kept as a refusal, which finish() reports in place of an
 * answer. Curl holds raw pointers into this object, so it must stay at one address until its
 * handle is gone.
 */
#include "platform/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t kMaxHeaderBytes = 256u << 10;
constexpr long kMaxRedirects = 5;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               // Only the text is lowered, so the prefix must be given in lower case.
               return lower == std::tolower(static_cast<unsigned char>(c));
           });
}

bool hasLineBreakOrNul(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

HttpTransfer::HttpTransfer(Http::RequestId id, Http::Callback onDone) : id_(id), onDone_(std::move(onDone)) {}

HttpTransfer::~HttpTransfer() {
    // The order matters: the handle leaves the multi before it is cleaned up, and the header list,
    // which curl does not copy, is freed last. The multi handle must therefore outlive this
    // object.
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

bool HttpTransfer::refuse(std::string reason) {
    refusal_ = std::move(reason);
    return false;
}

std::string HttpTransfer::escaped(const HttpFields& fields) const {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Curl allocates each escaped string, so both go back through curl_free, which accepts
        // null. Names are escaped as well as values: "a b" = "c&d" becomes "a%20b=c%26d".
        char* n = curl_easy_escape(easy_, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(easy_, value.data(), static_cast<int>(value.size()));
        if (!out.empty()) out += '&';
        out += n ? n : "";
        out += '=';
        out += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return out;
}

bool HttpTransfer::addHeaders(const HttpFields& headers) {
    for (const auto& [name, value] : headers) {
        // A line break in a header would let outside text add headers or a second request.
        if (name.empty() || name.find_first_of(": \t") != std::string::npos || hasLineBreakOrNul(name) ||
            hasLineBreakOrNul(value)) {
            return refuse("refused request header \"" + name + "\"");
        }
        std::string line = name;
        line.append(": ").append(value);
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    return true;
}

bool HttpTransfer::setUp(const HttpRequest& request, const HttpFields* form) {
    if (!startsWithNoCase(request.url, "http://") && !startsWithNoCase(request.url, "https://")) {
        return refuse("refused url (only http and https): " + request.url);
    }
    easy_ = curl_easy_init();
    if (!easy_) return refuse("cannot start a request");
    url_ = request.url;
    if (!request.query.empty()) {
        char last = url_.back();
        // Picks the joint for the query "b=2": "/p" gets "?", "/p?a=1" gets "&", and "/p?" or
        // "/p?a=1&" gets nothing.
        url_ += url_.find('?') == std::string::npos ? "?" : (last == '?' || last == '&' ? "" : "&");
        url_ += escaped(request.query);
    }
    if (!addHeaders(request.headers)) return false;

    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    // Lets whoever drives the multi handle get from a finished easy handle back to this object.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Keeps curl from using signals for timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by curl itself, past the check on the first url, so their schemes are
    // limited here too.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (request.timeoutSeconds > 0) {
        // Curl reads 0 as no timeout, so a tiny positive value is raised to 1 ms: 0.0004 s rounds
        // to 0 and becomes 1, while 2.5 s gives 2500.
        long ms = std::max(1L, std::lround(request.timeoutSeconds * 1000.0));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, ms);
    }
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    if (form) {
        postBody_ = escaped(*form);
        headerList_ = curl_slist_append(headerList_, "Content-Type: application/x-www-form-urlencoded");
        // No "100 Continue" round trip: many servers never send one and curl would stall a second.
        headerList_ = curl_slist_append(headerList_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying the text, so postBody_ must stay unchanged until
        // the transfer ends.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, postBody_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

bool HttpTransfer::attach(CURLM* multi) {
    if (!multi || curl_multi_add_handle(multi, easy_) != CURLM_OK) return refuse("cannot start a request");
    // Set only after the add succeeded, so the destructor never removes a handle that was not
    // added.
    multi_ = multi;
    return true;
}

void HttpTransfer::complete(CURLcode result) {
    result_ = result;
}

HttpResponse HttpTransfer::finish() {
    // Moves the gathered answer out, so this is good for one call, after complete() or a refusal.
    HttpResponse response = std::move(response_);
    // Checked before curl is asked anything, since a refused url leaves easy_ null.
    if (!refusal_.empty()) {
        response = HttpResponse{};
        response.error = refusal_;
        return response;
    }
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    if (result_ != CURLE_OK) {
        response.ok = false;
        // The size limit goes first because curl would only report a failed write; its own
        // detailed text is next, and the general text for the code serves when that buffer is
        // empty.
        response.error = tooLarge_ ? "answer larger than " + std::to_string(Http::kMaxBodyBytes) + " bytes"
                         : errorBuffer_[0] ? errorBuffer_
                                           : curl_easy_strerror(result_);
    } else if (response.status >= 400) {
        // The transfer itself worked, so the server's headers and body stay in the response beside
        // the error.
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    return response;
}

size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    // Returning fewer bytes than were offered makes curl abort the transfer. A body of exactly the
    // limit still passes.
    if (t->response_.body.size() + bytes > Http::kMaxBodyBytes) {
        t->tooLarge_ = true;
        return 0;
    }
    t->response_.body.append(data, bytes);
    return bytes;
}

size_t HttpTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    // Counts the header lines of all answers in a redirect chain; a new status line clears the
    // fields but not this sum.
    t->headerBytes_ += bytes;
    if (t->headerBytes_ > kMaxHeaderBytes) {
        t->tooLarge_ = true;
        return 0;
    }
    readAnswerHeaderLine(std::string_view(data, bytes), t->response_.headers);
    return bytes;
}

void readAnswerHeaderLine(std::string_view line, HttpFields& headers) {
    if (startsWithNoCase(line, "http/")) {
        // A new status line: the headers of a redirect or "100 Continue" before it are not the answer's.
        headers.clear();
        return;
    }
    std::size_t colon = line.find(':');
    // Skips the blank line that ends a header block, as well as a line with an empty name.
    if (colon == std::string_view::npos || colon == 0) return;
    // The split is at the first colon, so a value may hold more: "Location: /a:b\r\n" gives
    // "Location" and "/a:b". Repeated names stay separate entries in the order received.
    headers.emplace_back(std::string(trimmed(line.substr(0, colon))),
                         std::string(trimmed(line.substr(colon + 1))));
}

}  // namespace platform
