#pragma once
#include <sys/wait.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The environment for a game started by a test: its settings and saves go to a folder of the test
// run, never to the user's own data folder.
inline std::string testDataHome() {
    const auto dir = std::filesystem::temp_directory_path() / ("k4r_e2e_data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return "XDG_DATA_HOME=" + dir.string() + " ";
}

// A game started by a test reaches no public server: its web requests go to a proxy port that refuses.
// The test's own loopback servers are reached directly.
inline std::string offlineNetwork() {
    return "http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 no_proxy=127.0.0.1,localhost ";
}

inline bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// What the last run printed, for the message of a failed expectation.
inline std::string& lastWindowOutput() {
    static std::string output;
    return output;
}

// The game in a window of a virtual display, as a player would start it. Each test starts its search
// for a free display elsewhere, so tests run side by side do not race for the same one.
// The game's own exit status is written from inside the virtual display: xvfb-run's own status also
// reports its display start and clean-up, which can fail on a loaded machine after the game has ended.
inline int runInWindow(int display, const std::string& args) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("k4r_window_" + std::to_string(::getpid()) + "_" + std::to_string(display));
    const std::string log = base.string() + ".log";
    const std::string status = base.string() + ".status";
    std::filesystem::remove(status);
    const std::string game = std::string(K4R_BINARY_DIR) + "/src/app/striker " + args;
    std::string cmd = testDataHome() + offlineNetwork() + "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " +
                      std::to_string(display) + " -s '-screen 0 1280x720x24' sh -c '" + game + "; echo $? >" +
                      status + "' >" + log + " 2>&1";
    const int runner = std::system(cmd.c_str());
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    int code = -1;
    if (std::ifstream in(status); !(in >> code)) {
        text << "\n(the game did not run to its end; xvfb-run's status " << runner << ")";
        code = -1;
    }
    lastWindowOutput() = text.str();
    std::filesystem::remove(log);
    std::filesystem::remove(status);
    return code;
}
