/*
 * Sends a log line to stderr if its level is high enough, to the log file while one is open, and
 * then to the listener. The calls share one state, built on first use and guarded by one mutex.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Debug;
    Log::Listener listener;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.stderrLevel) {
            // The text need not end in a null character, so its length goes in as the precision.
            std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
        }
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
            std::fflush(s.file);
        }
        listener = s.listener;
    }
    // Called on a copy after the lock is released, since a listener that logs or calls setListener
    // would otherwise lock the same mutex again.
    if (listener) listener(level, text);
}

bool Log::openFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // The old file is already closed here; if this fails, the pointer is null and lines skip the
    // file.
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::closeFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::setStderrLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

Log::Listener Log::setListener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::swap(s.listener, listener);
    return listener;
}

}  // namespace engine
