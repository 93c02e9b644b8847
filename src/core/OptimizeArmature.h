#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// On skeleton templates: removes the bones nothing uses, one a frame so no single frame pays for all.
class OptimizeArmature : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> uselessObjects;

    void start() override;

private:
    engine::Routine removeAll();
};
