/*
 * Forwards each request to its hook and falls back when that hook is unset: text is only logged,
 * an alert is logged and closed at once, and a skip request does nothing.
 */
#include "core/TutoScreens.h"

#include <utility>

#include "engine/core/Log.h"

engine::GameObject* TutoScreens::showText(std::string str) {
    if (!text) {
        engine::Log::debug("tutorial text: " + str);
        return nullptr;
    }
    return text(std::move(str));
}

void TutoScreens::showAlert(std::string msg, std::function<void()> onClose) {
    if (alert) {
        alert(std::move(msg), std::move(onClose));
        return;
    }
    engine::Log::error("no tutorial message box for: " + msg);
    if (onClose) onClose();
}

void TutoScreens::showSkip() {
    if (skip) skip();
}

void TutoScreens::reset() {
    text = nullptr;
    alert = nullptr;
    skip = nullptr;
}
