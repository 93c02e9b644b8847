/*
 * Checks that a listener set on the log receives debug, warning and error texts in call order,
 * then puts the old listener back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

TEST(Log, ListenerSeesEveryLevel) {
    std::vector<std::string> lines;
    auto old = engine::Log::setListener([&](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
    engine::Log::debug("a");
    engine::Log::warning("b");
    engine::Log::error("c");
    engine::Log::setListener(old);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}
