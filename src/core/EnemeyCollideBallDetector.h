#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

// The relay through which an opponent's current states hear that the ball struck his body. Every
// opponent's body carries one (BasePlayer adds it when the body is marked as an opponent); a state adds
// its callback when it starts and removes it when it ends.
class EnemeyCollideBallDetector : public engine::Component {
public:
    static constexpr const char* BALL_TAG = "ball";

    // Called on a copy for each ball contact point: a callback added or removed by another takes effect
    // from the next point on.
    class Callbacks {
    public:
        using Callback = std::function<void()>;
        using Token = std::uint64_t;

        // Room for a few states' handlers at once: a new state registers before the one it replaced is
        // gone, so a hand-over never grows the list.
        static constexpr std::size_t kRoom = 8;
        Callbacks() { _entries.reserve(kRoom); }
        Token add(Callback callback);
        void remove(Token token);
        std::size_t size() const { return _entries.size(); }
        void invoke() const;

    private:
        struct Entry {
            Token token;
            Callback callback;
        };
        std::vector<Entry> _entries;
        Token _last = 0;
    };

    Callbacks onHitBallHandler;
    Callbacks onHitBallStayHandler;

    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;

private:
    static void relay(const engine::Collision& collision, const Callbacks& callbacks);
};
