#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::test {

// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port, run by one thread. Paths are matched
// without their query.
//   /date...      200 with a fixed "Date" header; the body is the request's head
//   /echo         200; the body is the whole request, head and body
//   /missing      404 "no such page"
//   /redirect     302 to /date
//   /gate         answered only once three /gate requests wait at the same time
//   /silent       never answered
//   /late         held until releaseLate(), then answered as /date
// and whatever serve() adds.
class LoopbackServer {
public:
    static constexpr const char* kDate = "Thu, 17 Dec 2026 15:12:24 GMT";

    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::listen(listener_, 16) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
            port_ = ntohs(addr.sin_port);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        for (auto& [fd, client] : clients_)
            ::close(fd);
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }
    // Answers the /late requests held so far, and every later one at once.
    void releaseLate() { lateReleased_ = true; }

    // A fixed answer for one path (query ignored), e.g. serve("/conf", "200 OK", "", "<Configs/>").
    void serve(const std::string& path, const std::string& status, const std::string& headers,
               const std::string& body) {
        std::lock_guard lock(mutex_);
        routes_[path] = Route{status, headers, body};
    }
    // The request targets seen so far ("/conf?ran=12"), in order.
    std::vector<std::string> targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    // The bodies of those requests, in the same order.
    std::vector<std::string> bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    struct Route {
        std::string status, headers, body;
    };
    struct Client {
        std::string in;
        bool waiting = false;  // a complete request held back (gate, silent)
    };

    // Bounded: the thread ends on stop or after a minute, whatever the test does.
    void run() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!stop_ && std::chrono::steady_clock::now() < deadline) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (auto& [fd, client] : clients_)
                fds.push_back({fd, POLLIN, 0});
            if (lateReleased_) answerLate();
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) accept();
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) receive(fds[i].fd);
            }
        }
    }

    void accept() {
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) clients_[fd] = Client{};
    }

    void receive(int fd) {
        if (!clients_.count(fd)) return;  // answered and closed earlier in this round
        char buffer[4096];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            drop(fd);
            return;
        }
        Client& client = clients_[fd];
        client.in.append(buffer, static_cast<std::size_t>(n));
        if (!client.waiting && complete(client.in)) handle(fd, client);
    }

    static bool complete(const std::string& in) {
        std::size_t end = in.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        std::size_t length = 0;
        std::size_t at = in.find("Content-Length: ");
        if (at != std::string::npos && at < end) length = std::stoul(in.substr(at + 16));
        return in.size() >= end + 4 + length;
    }

    void handle(int fd, Client& client) {
        ++requests_;
        std::string target = client.in.substr(client.in.find(' ') + 1);
        target = target.substr(0, target.find(' '));
        const std::string path = target.substr(0, target.find('?'));
        std::string head = client.in.substr(0, client.in.find("\r\n\r\n") + 4);
        if (std::optional<Route> route = routeOf(target, path, client.in.substr(head.size()))) {
            answer(fd, route->status, route->headers, route->body);
        } else if (path.rfind("/date", 0) == 0 || (path == "/late" && lateReleased_)) {
            answer(fd, "200 OK", std::string("Date: ") + kDate + "\r\n", head);
        } else if (path == "/echo") {
            answer(fd, "200 OK", "", client.in);
        } else if (path == "/missing") {
            answer(fd, "404 Not Found", "", "no such page");
        } else if (path == "/redirect") {
            answer(fd, "302 Found", "Location: /date\r\n", "");
        } else if (path == "/gate") {
            client.waiting = true;
            openGateWhenFull();
        } else {
            client.waiting = true;
        }
    }

    std::optional<Route> routeOf(const std::string& target, const std::string& path,
                                 const std::string& body) {
        std::lock_guard lock(mutex_);
        targets_.push_back(target);
        bodies_.push_back(body);
        auto it = routes_.find(path);
        if (it == routes_.end()) return std::nullopt;
        return it->second;
    }

    void openGateWhenFull() {
        std::vector<int> waiting;
        for (auto& [fd, client] : clients_) {
            if (client.waiting && client.in.rfind("GET /gate ", 0) == 0) waiting.push_back(fd);
        }
        if (waiting.size() < 3) return;
        for (int fd : waiting)
            answer(fd, "200 OK", "", "gate");
    }

    void answerLate() {
        std::vector<int> waiting;
        for (auto& [fd, client] : clients_) {
            if (client.waiting && client.in.rfind("GET /late ", 0) == 0) waiting.push_back(fd);
        }
        for (int fd : waiting)
            answer(fd, "200 OK", std::string("Date: ") + kDate + "\r\n", "late");
    }

    void answer(int fd, const std::string& status, const std::string& headers, const std::string& body) {
        std::string out = "HTTP/1.1 " + status + "\r\n" + headers +
                          "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                          body;
        (void)::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
        drop(fd);
    }

    void drop(int fd) {
        ::close(fd);
        clients_.erase(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<bool> lateReleased_{false};
    std::map<int, Client> clients_;  // server thread only
    mutable std::mutex mutex_;       // guards routes_, targets_ and bodies_
    std::map<std::string, Route> routes_;
    std::vector<std::string> targets_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};

}  // namespace platform::test
