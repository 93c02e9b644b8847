#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "platform/Permissions.h"

namespace engine {
class World;
}

// Checks and asks for one runtime permission at a time. Every request is answered: one asked while an
// earlier one waits gets its own answer, in the order they were asked.
class PermissionAsker {
public:
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    // True unless the system reports the permission as denied.
    static bool hasPermission(std::string_view permission);
    // `callBack` at once with true when held; otherwise with the system's answer, in a later frame.
    static void ask(std::string_view permission, std::function<void(bool)> callBack);
};

// The world's link to the system's permission dialogs, polled once a frame.
class PermissionService : public engine::System {
public:
    static platform::Permissions& of(engine::World& world);
    void readInput() override { permissions_.poll(); }

private:
    platform::Permissions permissions_;
};
