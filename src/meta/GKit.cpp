/*
 * Opens the share sheet at once but keeps the caller's answer for a later update, so the callback
 * never runs inside share().
 */
#include "meta/GKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/Sharing.h"

void GKit::update() {
    // The slot is emptied before the call, so a callback that shares again keeps its new answer.
    if (afterFrame_ && engine::Time::frameCount() > sharedAt_) std::exchange(afterFrame_, nullptr)();
}

void GKit::share(const std::shared_ptr<engine::Texture2D>& screenshot, std::string_view title,
                 std::function<void(bool)> cb) {
    const bool opened = !platform::Sharing::shareImage(
                             screenshot ? screenshot->encodeToPNG() : std::vector<std::uint8_t>{}, title, "")
                             .empty();
    engine::Log::debug(std::string("share sheet ") + (opened ? "opened" : "failed"));
    afterFrame_ = [cb = std::move(cb), opened] {
        if (cb) cb(opened);
    };
    sharedAt_ = engine::Time::frameCount();
}
