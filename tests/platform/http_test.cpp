/*
 * Runs the HTTP client against a server on the loopback address and checks what its callbacks
 * receive. Requests are started with get() or postForm(), but responses arrive only from within
 * poll(), so the fixture polls in a loop as a game's frames would. Failures travel the same way as
 * successes, as a response with ok false and a reason. Some tests poll by hand instead, where the
 * exact poll that delivers a response matters.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Http.h"
#include "platform/HttpDate.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

using test::LoopbackServer;

class HttpTest : public ::testing::Test {
protected:
    // Keeps a proxy configured in the environment from taking the requests meant for the local
    // server.
    static void SetUpTestSuite() { ::setenv("no_proxy", "127.0.0.1", 1); }

    // Polls as the engine would, once a "frame", until done() or a deadline.
    template <typename Done>
    bool pumpUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // At 2 ms a frame, 100000 frames last at least 200 seconds, so the deadline of 10 seconds
        // normally ends the loop first.
        for (int frame = 0; frame < 100000 && std::chrono::steady_clock::now() < deadline; ++frame) {
            http_.poll();
            // Checked right after the poll, since the callbacks that change the answer run inside
            // it.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Starts a GET and waits for its one response.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> got;
        http_.get(request, [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
        // With no response in time, the expectation above has already failed, and the empty
        // response lets the caller's own checks go on without reading an empty optional.
        return got.value_or(HttpResponse{});
    }

    // Declared before the client, so it is destroyed after it and requests still open at the end
    // of a test do not lose their server first.
    LoopbackServer server_;
    Http http_;
};

TEST_F(HttpTest, GetSendsQueryAndHeadersAndGivesTheDateHeader) {
    // The fields are the address, the query, the headers and the time-out in seconds. The server
    // sends the request text back as the body, so the checks below see what was really sent.
    HttpRequest request{server_.url("/date"), {{"ran", "123"}, {"q", "a b&c"}}, {{"X-Test", "yes"}}, 5};
    HttpResponse r = fetch(request);

    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    // The order of the query fields is kept. In "a b&c" the space becomes %20 and the '&' becomes
    // %26, as a bare '&' would start a new field.
    EXPECT_NE(r.body.find("GET /date?ran=123&q=a%20b%26c HTTP/1.1"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find("X-Test: yes"), std::string::npos) << r.body;
    EXPECT_EQ(r.header("date").value_or(""), LoopbackServer::kDate);
    EXPECT_EQ(r.header("DATE").value_or(""), LoopbackServer::kDate);
    EXPECT_FALSE(r.header("x-missing"));
    EXPECT_EQ(parseHttpDate(r.header("date").value_or("")), 1797520344);

    // Cuts off the four letters "http" and puts them back in capitals, because the scheme of an
    // address is not case-sensitive.
    std::string upperScheme = "HTTP" + server_.url("/date").substr(4);
    EXPECT_TRUE(fetch({upperScheme, {}, {}, 5}).ok);
}

TEST_F(HttpTest, RedirectIsFollowedAndOnlyTheFinalHeadersRemain) {
    HttpResponse r = fetch({server_.url("/redirect"), {}, {}, 5});
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.header("date"));
    // The location header came with the redirect itself, so finding it here would mean that
    // headers of two responses were mixed.
    EXPECT_FALSE(r.header("location"));
}

TEST_F(HttpTest, FormPostEscapesEveryFieldAndNamesTheFormType) {
    std::optional<HttpResponse> got;
    HttpFields form = {
        {"entry.671466414", "id 1"}, {"entry.518119313", ""}, {"entry.2017386668", "a&b=c\nd"}};
    http_.postForm({server_.url("/echo"), {}, {}, 5}, form, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));

    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_NE(got->body.find("POST /echo HTTP/1.1"), std::string::npos);
    EXPECT_NE(got->body.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // The blank line in front ties the text to the very start of the body. An empty field keeps
    // its name and '=', and a line break inside a value is sent as %0A.
    EXPECT_NE(
        got->body.find("\r\n\r\nentry.671466414=id%201&entry.518119313=&entry.2017386668=a%26b%3Dc%0Ad"),
        std::string::npos)
        << got->body;
}

TEST_F(HttpTest, FailuresComeBackAsResponsesWithAReason) {
    int closedPort = 0;
    {
        LoopbackServer gone;  // its port is free again once it is gone
        closedPort = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
    }
    struct Case {
        const char* name;
        HttpRequest request;
        // Stays 0 when no HTTP answer came at all, which tells a time-out or a refused connection
        // from an error page such as 404.
        long status;
        const char* errorPart;
    };
    // "imed out" fits the message with either a capital or a small t, and the empty part matches
    // any text where the system words the reason; that the reason is not empty is checked
    // separately.
    const Case cases[] = {
        {"http error", {server_.url("/missing"), {}, {}, 5}, 404, "404"},
        {"time-out", {server_.url("/silent"), {}, {}, 0.3}, 0, "imed out"},
        {"refused connection", {"http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, {}, 5}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse r = fetch(c.request);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
    // An error status still delivers the page's body, so a caller can read what the server said.
    EXPECT_EQ(fetch({server_.url("/missing"), {}, {}, 5}).body, "no such page");
}

TEST_F(HttpTest, RefusedRequestsFailOnTheNextPollWithoutSendingAnything) {
    // Two schemes other than HTTP, then a header value and a header name that would break the
    // header lines: the line break in the value would otherwise send X-Injected as a header of its
    // own.
    const HttpRequest refused[] = {
        {"file:///etc/passwd", {}, {}, 5},
        {"ftp://127.0.0.1/", {}, {}, 5},
        {server_.url("/date"), {}, {{"X-Name", "a\r\nX-Injected: 1"}}, 5},
        {server_.url("/date"), {}, {{"Bad: name", "x"}}, 5},
    };
    for (const HttpRequest& request : refused) {
        SCOPED_TRACE(request.url);
        int calls = 0;
        HttpResponse got;
        http_.get(request, [&](const HttpResponse& r) {
            ++calls;
            got = r;
        });
        EXPECT_EQ(calls, 0) << "never inside the call that started it";
        // One poll by hand, not pumpUntil(), because a refusal waits for no network and is due in
        // the very next poll.
        http_.poll();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(got.ok);
        EXPECT_NE(got.error.find("refused"), std::string::npos) << got.error;
    }
    EXPECT_EQ(server_.requests(), 0);
}

TEST_F(HttpTest, CancelledRequestsNeverCallBack) {
    bool cancelledCalled = false;
    std::optional<HttpResponse> other;
    Http::RequestId cancelled =
        http_.get({server_.url("/date"), {}, {}, 5}, [&](const HttpResponse&) { cancelledCalled = true; });
    Http::RequestId kept =
        http_.get({server_.url("/date"), {}, {}, 5}, [&](const HttpResponse& r) { other = r; });
    EXPECT_TRUE(http_.cancel(cancelled));
    // The first cancel forgets the id, so a second one finds nothing and returns false.
    EXPECT_FALSE(http_.cancel(cancelled));

    ASSERT_TRUE(pumpUntil([&] { return other.has_value(); }));
    // The kept request may finish first, so some further polls give a late callback of the
    // cancelled one its chance to show up.
    for (int frame = 0; frame < 20; ++frame)
        http_.poll();
    EXPECT_FALSE(cancelledCalled);
    EXPECT_FALSE(http_.cancel(kept)) << "already delivered";
    EXPECT_EQ(http_.pending(), 0u);

    // A refused request is also only reported in the next poll, so until then it can be cancelled
    // like a running one.
    Http::RequestId refused =
        http_.get({"file:///x", {}, {}, 5}, [&](const HttpResponse&) { cancelledCalled = true; });
    EXPECT_TRUE(http_.cancel(refused));
    http_.poll();
    EXPECT_FALSE(cancelledCalled);
}

TEST_F(HttpTest, ThreeRequestsRunAtTheSameTime) {
    // The server answers none of them until all three are waiting on it.
    std::vector<HttpResponse> done;
    for (int i = 0; i < 3; ++i) {
        // Run one after another, the first request would wait for the other two until its time-out
        // of 5 seconds and come back failed.
        http_.get({server_.url("/gate"), {}, {}, 5}, [&](const HttpResponse& r) { done.push_back(r); });
    }
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 3; }));
    for (const HttpResponse& r : done) {
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.body, "gate");
    }
}

TEST_F(HttpTest, ACallbackMayStartAnotherRequest) {
    std::optional<HttpResponse> second;
    http_.get({server_.url("/date"), {}, {}, 5}, [&](const HttpResponse&) {
        // This runs inside poll(), so the client must cope with a new request being added while it
        // is handing out responses.
        http_.get({server_.url("/echo"), {}, {}, 5}, [&](const HttpResponse& r) { second = r; });
    });
    ASSERT_TRUE(pumpUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(second->ok) << second->error;
}

}  // namespace
}  // namespace platform
