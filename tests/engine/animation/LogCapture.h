/*
 * Takes over the engine's log listener on construction, keeps the text of Error lines and puts the
 * former listener back on destruction.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects the error lines logged while it lives.
class LogCapture {
public:
    LogCapture()
        : old_(engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
              if (level == engine::LogLevel::Error) errors.emplace_back(text);
          })) {}
    ~LogCapture() { engine::Log::setListener(old_); }
    // The listener lambda holds this, so a copy would neither be filled nor restore the listener
    // just once.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool mentions(std::string_view part) const {
        for (const std::string& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> errors;

private:
    engine::Log::Listener old_;
};
