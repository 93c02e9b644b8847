/*
 * Checks a url and hands it to the desktop's opener as a separate process. openUrl() refuses bad
 * input first, then uses the installed launcher or, without one, spawns the program itself. The
 * launcher is shared by all callers and guarded by a mutex.
 */
#include "platform/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {
namespace {

struct LauncherState {
    std::mutex mutex;
    ProgramLauncher launcher;
};

LauncherState& launcherState() {
    static LauncherState s;
    return s;
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool acceptable(const std::string& url) {
    bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    bool control = std::any_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    return web && !control;
}

// Outside text goes into the log on one line.
std::string printable(std::string text) {
    for (char& c : text) {
        auto u = static_cast<unsigned char>(c);
        // Each control byte becomes one '?', so "a\nb" is logged as "a?b".
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return text;
}

bool spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer; the others borrow from argv, which outlives
    // the spawn call.
    args.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number itself instead of setting errno.
    int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (err != 0) {
        engine::Log::error("cannot start " + argv[0] + ": " + std::strerror(err));
        return false;
    }
    // The browser may outlive the game's interest in it; reap it whenever it ends.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, which is then repeated; without a completed wait the
        // ended child would stay a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool openUrl(const std::string& url) {
    if (!acceptable(url)) {
        engine::Log::warning("open url refused: " + printable(url));
        return false;
    }
    engine::Log::debug("open url: " + url);
    ProgramLauncher launcher;
    {
        LauncherState& s = launcherState();
        std::lock_guard lock(s.mutex);
        // Copied under the lock but called outside it, so a launcher may itself call
        // setProgramLauncher() without deadlock.
        launcher = s.launcher;
    }
    std::vector<std::string> argv = {"xdg-open", url};
    return launcher ? launcher(argv) : spawnDetached(argv);
}

ProgramLauncher setProgramLauncher(ProgramLauncher launcher) {
    LauncherState& s = launcherState();
    std::lock_guard lock(s.mutex);
    // After the swap the parameter holds the previous launcher, which is returned.
    std::swap(s.launcher, launcher);
    return launcher;
}

}  // namespace platform
