/*
 * Swaps the engine log's listener for one that stores error lines in a public vector, and on
 * destruction puts back the one that setListener returned.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the log's error lines while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::setListener(previous_); }
    // The listener holds this object's address.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    engine::Log::Listener previous_;
};
