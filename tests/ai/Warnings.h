/*
 * Copies warning lines from the log during a scope: the constructor swaps in a listener and keeps
 * the previous one, which the destructor restores, so nested objects must end in reverse order.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects the log's warnings while it lives.
class Warnings {
public:
    Warnings() {
        previous_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~Warnings() { engine::Log::setListener(previous_); }
    // The listener captures this, so a copy would not receive the lines.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    bool has(std::string_view part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Listener previous_;
};
