/*
 * Turns the command-line arguments into an Options value in one pass from left to right. A flag
 * that takes a value consumes the argument after it, and the first bad flag or value stops the
 * parse with its reason in error. Rules that involve several flags are checked after the loop,
 * when the order in which they were given no longer matters.
 */
#include "Options.h"

#include <charconv>

namespace {

// The number must fill the whole string: "12x", "+5" and an empty string fail, while "-5" parses,
// so callers check the range themselves. After a failure out may already have been changed, as
// with "12x".
bool parseInt(const std::string& s, long long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    std::size_t x = s.find('x');
    long long a = 0, b = 0;
    if (x == std::string::npos || !parseInt(s.substr(0, x), a) || !parseInt(s.substr(x + 1), b)) return false;
    // The range is tested on the wide values, before the casts to int could cut them. w and h are
    // written only on success.
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

const char* optionsUsage() {
    return "usage: striker [--headless] [--frames N] [--data-dir DIR] [--log FILE] [--screen WxH]\n"
           "               [--screenshot FILE] [--assets DIR] [--developer] [--input FILE] [--scene NAME]\n"
           "               [--reload-after N] [--screenshot-at N:FILE]...\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Advancing i makes the loop skip the value. The reference a still names the flag, and
            // the next argument is taken even if it begins with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad flag later in the line still yields an error
            // instead of the help.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Negative numbers are refused, which leaves the default of -1 to mean that the flag
            // was not given.
            if (!parseInt(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--reload-after") {
            if (!value(v)) return std::nullopt;
            if (!parseInt(v, o.reloadAfter) || o.reloadAfter < 0) {
                error = "--reload-after needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.screenWidth, o.screenHeight)) {
                error = "--screen needs WIDTHxHEIGHT";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--screenshot-at") {
            if (!value(v)) return std::nullopt;
            const std::size_t colon = v.find(':');
            long long frame = 0;
            // The split is at the first colon, so the file name may hold more of them:
            // "120:a:b.png" is frame 120 and file "a:b.png". Frames count from 1 here.
            if (colon == std::string::npos || !parseInt(v.substr(0, colon), frame) || frame < 1 ||
                colon + 1 == v.size()) {
                error = "--screenshot-at needs FRAME:FILE";
                return std::nullopt;
            }
            o.screenshotsAt.emplace_back(frame, v.substr(colon + 1));
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else {
            error = "unknown flag: " + a;
            return std::nullopt;
        }
    }
    // Checked last, so it holds whether --headless comes before or after the screenshot flags.
    if (o.headless && (!o.screenshot.empty() || !o.screenshotsAt.empty())) {
        error = "--screenshot needs a window: headless runs draw nothing";
        return std::nullopt;
    }
    return o;
}
