#pragma once
#include <string>

#include "services/LM.h"

// A gem pack of the shop; `realGems` is what the pack actually gives.
struct GemVO {
    int id = 0;
    std::string productID;  // the store's product identifier
    int gems = 0;
    int realGems = 0;

    int extraGems() const { return realGems - gems; }
    std::string name() const { return LM::getText("gems") + " " + std::to_string(gems); }
};
