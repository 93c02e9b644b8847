#pragma once
#include <string>
#include <string_view>

// A gem pack of the shop; `realGems` is what the pack actually gives.
struct GemVO {
    int id = 0;
    std::string productID;  // the store's product identifier
    int gems = 0;
    int realGems = 0;

    int extraGems() const { return realGems - gems; }
    // `gemsText` is the language text "gems".
    std::string name(std::string_view gemsText) const {
        return std::string(gemsText) + " " + std::to_string(gems);
    }
};
