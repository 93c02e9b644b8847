#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <string>

inline bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The game in a window of a virtual display, as a player would start it. Each test
// starts its search for a free display elsewhere, so tests run side by side do not
// race for the same one.
inline int runInWindow(int display, const std::string& args) {
    std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " + std::to_string(display) +
                      " -s '-screen 0 1280x720x24' " + std::string(K4R_BINARY_DIR) + "/src/app/striker " +
                      args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
