// The typed player name: what is kept, and when the default takes its place.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/career/PlayerNameRule.h"

TEST(PlayerNameRule, CleansTheTypedName) {
    struct Case {
        std::string typed;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {"Ada", "Ada"},
        {"  Ada Lee  ", "Ada Lee"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"yourName", std::nullopt},
        {" yourName ", std::nullopt},
        {"<color=red>Ada</color>", "color=redAda/color"},
        {"<>", std::nullopt},
        {"A\tda\n\x7f", "Ada"},
        {"\x01\x02", std::nullopt},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrs uvw", "abcdefghijklmnopqrs"},  // no space left at the cut
        // Twenty characters of two bytes each stay whole.
        {"ééééééééééééééééééééé", "éééééééééééééééééééé"},
        {"日本語の名前", "日本語の名前"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerNameRule::accepted(c.typed), c.name) << c.typed;
}
