#include <gtest/gtest.h>

#include "support/GameStatics.h"

namespace {

// A whole test program in one process runs as if each test had a process of its own: whatever a test
// leaves in the game's statics is gone before the next one starts.
class FreshStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetGameStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetGameStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
    return RUN_ALL_TESTS();
}
