/*
 * Moves a board's texture offset between the sharp and the blurred half as the kick session
 * reports touches of the big ball. The horizontal offset is drawn once in start and kept, so a
 * switch changes only the vertical half and the text does not jump.
 */
#include "ui/match/BiilboardText.h"

#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Random.h"
#include "ui/framework/Callbacks.h"

void BiilboardText::start() {
    if (KickSession* session = KickSession::instance()) {
        _session = session;
        _startToken = session->onTouchBigBallStart.add(
            whileAlive(this, [](BiilboardText& b) { b.onTouchBigBallStart(); }));
        _endToken =
            session->onTouchBigBallEnd.add(whileAlive(this, [](BiilboardText& b) { b.onTouchBigBallEnd(); }));
    }
    // Must come before the first showHalf, which uses it.
    startX = randomStart();
    onTouchBigBallEnd();
    // Comes after the sharp default so that a replay can override it.
    if (KickSession::isReplay && blurWhenReplay) onTouchBigBallStart();
}

// Drawn from a source of the board's own, seeded by where it stands and when: the kick's draws from the
// engine's source stay what they would be without boards, so kicks and their replays repeat exactly.
float BiilboardText::randomStart() const {
    const engine::Vector3 p = transform()->position();
    // Whole centimetres: 1.239 gives 123. The signed step is needed because converting a negative
    // float straight to an unsigned type is undefined.
    const auto cm = [](float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 100.0f)); };
    const std::uint64_t seed = cm(p.x) * 0x9E3779B97F4A7C15ULL ^ cm(p.y) * 0xC2B2AE3D27D4EB4FULL ^
                               cm(p.z) * 0x165667B19E3779F9ULL ^
                               static_cast<std::uint64_t>(engine::Time::frameCount());
    engine::RandomSource source(seed);
    return source.range(0.0f, 1.0f);
}

void BiilboardText::onDestroy() {
    // The session may be gone before the board; the tokens mean something only to the session that
    // gave them.
    if (KickSession* session = _session.get()) {
        session->onTouchBigBallStart.remove(_startToken);
        session->onTouchBigBallEnd.remove(_endToken);
    }
}

void BiilboardText::onTouchBigBallStart() {
    showHalf(0.5f);
}

void BiilboardText::onTouchBigBallEnd() {
    showHalf(0);
}

void BiilboardText::showHalf(float v) {
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    if (auto material = renderer->material()) material->mainTextureOffset = {startX, v};
}
