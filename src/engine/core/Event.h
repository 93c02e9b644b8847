#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Handlers are copied before they are called, so a
// handler may add or remove handlers (or destroy their owner) safely.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token add(Handler handler) {
        Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    // Removing an unknown or zero token does nothing.
    void remove(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        std::vector<Entry> copy = handlers_;
        for (const Entry& e : copy) {
            if (isLive(e.token)) e.handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    // A handler removed by an earlier handler of the same call is skipped.
    bool isLive(Token token) const {
        for (const Entry& e : handlers_) {
            if (e.token == token) return true;
        }
        return false;
    }
    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace engine
