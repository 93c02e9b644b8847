/*
 * Formats each event as one JSON object and appends it to the log file in the data folder. send()
 * reads the clock, has line() build the text, then opens, writes and closes the file for that one
 * event, so no file stays open between events.
 */
#include "platform/Analytics.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"

namespace platform {
namespace {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Without the cast, a signed char would make UTF-8 bytes negative and they would
                // be escaped as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace

std::string Analytics::line(double utcSeconds, std::string_view event, const Value& param1) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", utcSeconds);
    // An empty param1 matches neither type below and stays null. For example, 1.5, "start" and
    // true give {"time":1.500,"event":"start","param1":true}.
    std::string value = "null";
    if (const int* i = std::get_if<int>(&param1)) value = std::to_string(*i);
    if (const bool* b = std::get_if<bool>(&param1)) value = *b ? "true" : "false";
    return std::string("{\"time\":") + time + ",\"event\":" + jsonString(event) + ",\"param1\":" + value +
           "}";
}

void Analytics::send(std::string_view event, const Value& param1) {
    static bool warned = false;
    const std::string path = DataFolder::path(std::string("/") + std::string(kFileName));
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    const std::string text = line(Clock::utcSeconds(), event, param1) + "\n";
    bool ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file) ok = std::fclose(file) == 0 && ok;  // a failed close loses the line as surely as a write
    if (!ok && !warned) {
        engine::Log::warning("analytics: cannot write " + path);
        warned = true;
    }
}

}  // namespace platform
