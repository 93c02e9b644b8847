#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/KickEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The ball sensor on a child of every player: grades a touch by the ball's height against four markers
// of the body and tells the current AI state through the handlers it registered.
class BallTrigger : public engine::Component {
public:
    using Handler = std::function<void(BallTrigger&, TouchPoint)>;
    using Token = std::uint64_t;

    // Called on a copy: every handler present when the touch came is called, even one removed (or whose
    // state was replaced) by an earlier handler of the same touch.
    class Handlers {
    public:
        // Room for a few states' handlers at once: a new state registers before the one it replaced is
        // gone, so a hand-over never grows the list.
        static constexpr std::size_t kRoom = 8;
        Handlers() { _entries.reserve(kRoom); }
        Token add(Handler handler);
        void remove(Token token);
        void clear() { _entries.clear(); }
        std::size_t size() const { return _entries.size(); }
        void invoke(BallTrigger& trigger, TouchPoint point) const;

    private:
        struct Entry {
            Token token;
            Handler handler;
        };
        std::vector<Entry> _entries;
        Token _last = 0;
    };

    engine::Ref<engine::Transform> lowPoint;  // not graded against; kept for the templates
    engine::Ref<engine::Transform> middlePoint;
    engine::Ref<engine::Transform> highPoint;
    engine::Ref<engine::Transform> topPoint;
    static constexpr const char* ballTag = "ball";
    Handlers onHitBallHandler;
    Handlers onHitBallStayHandler;

    // Strictly above each marker in turn: a ball exactly at the top marker's height is HIGH.
    TouchPoint getTouchPoint(engine::Vector3 pos) const;
    TouchPoint getTouchPoint(const engine::Transform& ballTrans) const {
        return getTouchPoint(ballTrans.position());
    }

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onDestroy() override;
};
