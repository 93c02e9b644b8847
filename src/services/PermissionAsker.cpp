/*
 * Answers at once when the permission is held and otherwise passes the question to the world's
 * PermissionService, which is added on first use. That service is polled each frame and delivers
 * the answers to the lambda made in ask.
 */
#include "services/PermissionAsker.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

platform::Permissions& PermissionService::of(engine::World& world) {
    PermissionService* service = world.system<PermissionService>();
    if (!service) service = world.addSystem(std::make_unique<PermissionService>());
    return service->permissions_;
}

bool PermissionAsker::hasPermission(std::string_view permission) {
    return platform::Permissions::isGranted(permission);
}

void PermissionAsker::ask(std::string_view permission, std::function<void(bool)> callBack) {
    if (hasPermission(permission)) {
        if (callBack) callBack(true);
        return;
    }
    // An owned copy, because the view's characters may be gone when the answer comes in a later
    // frame.
    const std::string asked(permission);
    PermissionService::of(*engine::World::current())
        .request(permission, [asked, callBack = std::move(callBack)](
                                 const std::vector<platform::Permissions::Answer>& answers) {
            // Stays false when the answers do not mention the asked permission, so that counts as
            // a refusal.
            bool granted = false;
            for (const auto& a : answers) {
                const bool yes = a.state == platform::Permissions::State::Granted;
                engine::Log::debug("RequestPermissions: " + a.permission + " / " +
                                   (yes ? "granted" : "denied"));
                if (a.permission == asked) granted = yes;
            }
            if (callBack) callBack(granted);
        });
}
