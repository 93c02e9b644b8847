#include <gtest/gtest.h>

#include "KickBenchWorld.h"

namespace {

class KickBenchFrame : public KickBenchWorld {};

// Whatever the frame holds (runs, strikes, dives, shots, the net's bulge), the engine and the game walk
// their own lists, never the whole scene.
TEST_F(KickBenchFrame, NoFrameSearchesTheWholeScene) {
    load();
    std::uint64_t scans = world->wholeSceneScans();
    seconds(7.0f);
    EXPECT_EQ(world->wholeSceneScans(), scans);
}

}  // namespace
