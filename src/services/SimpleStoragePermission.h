#pragma once
#include <functional>

#include "engine/core/Component.h"

// Makes sure the game may write to shared storage before a screenshot is shared or saved. A denied
// request answers false and leaves its object until the scene ends.
class SimpleStoragePermission : public engine::Component {
public:
    static void create(std::function<void(bool)> callBack);

    std::function<void(bool)> callBack;

    void start() override;

private:
    void answer(bool granted);
};
