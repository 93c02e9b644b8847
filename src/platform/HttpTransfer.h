#pragma once
#include <curl/curl.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/Http.h"

namespace platform {

// One line of an answer's header block as the server sent it: a status line starts the headers anew
// (a redirect's are not the answer's), "name: value" adds a header, anything else is skipped.
void readAnswerHeaderLine(std::string_view line, HttpFields& headers);

// One request on its curl easy handle: set-up, the body and header sinks, the response.
class HttpTransfer {
public:
    HttpTransfer(Http::RequestId id, Http::Callback onDone);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Prepares the handle; a form makes it a POST. False (reason kept for finish) when refused.
    bool setUp(const HttpRequest& request, const HttpFields* form);
    // Adds the handle to a multi handle; it is removed again when the transfer dies.
    bool attach(CURLM* multi);

    void complete(CURLcode result);
    HttpResponse finish();
    Http::RequestId id() const { return id_; }
    const std::string& refusal() const { return refusal_; }
    Http::Callback& callback() { return onDone_; }

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    bool refuse(std::string reason);
    std::string escaped(const HttpFields& fields) const;
    bool addHeaders(const HttpFields& headers);

    Http::RequestId id_;
    Http::Callback onDone_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string url_;
    std::string postBody_;
    std::string refusal_;
    CURLcode result_ = CURLE_OK;
    bool tooLarge_ = false;
    std::size_t headerBytes_ = 0;
    HttpResponse response_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
