#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// The engine log: plain lines to stderr and, when opened, to a file.
// Tests can listen to every line (e.g. the null audio device's log).
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Opens (appends to) a log file besides stderr; false when it cannot be opened.
    static bool openFile(const std::string& path);
    static void closeFile();
    // Lines below this level are not written to stderr (the file gets every line).
    static void setStderrLevel(LogLevel level);
    // One listener at a time; an empty function removes it. Returns the previous one.
    static Listener setListener(Listener listener);
};

}  // namespace engine
