#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class KickSession;

// A pitch-side board whose texture holds its running text twice: sharp in the lower half, blurred in the
// upper. It starts at a random point of its text and shows the blurred half while the player touches the
// magnified ball (and, if asked, at the start of a replay), so the background does not distract.
class BiilboardText : public engine::Component {
public:
    bool blurWhenReplay = true;
    float startX = 0;

    void start() override;
    void onDestroy() override;

    void onTouchBigBallStart();
    void onTouchBigBallEnd();

private:
    float randomStart() const;
    void showHalf(float v);
    engine::Ref<KickSession> _session;
    std::uint64_t _startToken = 0;
    std::uint64_t _endToken = 0;
};
