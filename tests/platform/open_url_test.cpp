/*
 * Checks which addresses are handed to the desktop's opener and in what form. The fixture swaps
 * the program launcher for a recorder, so openUrl() goes through its normal path without starting
 * a program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/OpenUrl.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        setProgramLauncher([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return true;
        });
    }

    std::vector<std::vector<std::string>> launched_;
    std::string logged_;
};

TEST_F(OpenUrlTest, StartsXdgOpenWithTheUrlAsOneArgument) {
    // Full of characters that a shell would act on; they must arrive unchanged in a single
    // argument.
    const std::string url = "https://example.org/app?id=1&ref=$(rm -rf ~);`id`|x";
    engine::Log::Listener old = engine::Log::setListener(
        [&](engine::LogLevel, std::string_view text) { logged_ += std::string(text) + "\n"; });
    EXPECT_TRUE(openUrl(url));
    EXPECT_TRUE(openUrl("HTTP://example.org/"));
    // Put back before the assertion below, which can leave the test early while the listener still
    // refers to this fixture.
    engine::Log::setListener(old);

    ASSERT_EQ(launched_.size(), 2u);
    EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_NE(logged_.find(url), std::string::npos);
}

TEST_F(OpenUrlTest, OnlyWebPagesAreOpened) {
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "http://",
                            "mailto:a@b.c", "https://example.org/\nsecond line"}) {
        EXPECT_FALSE(openUrl(url)) << url;
    }
    EXPECT_TRUE(launched_.empty());
}

}  // namespace
}  // namespace platform
