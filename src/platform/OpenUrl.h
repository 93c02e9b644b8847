#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens an http or https page in the desktop's browser with xdg-open, started directly (no shell),
// so nothing in the url is ever interpreted. Logs the url; false when refused or not started.
bool openUrl(const std::string& url);

// Test seam: receives the program and arguments instead of starting them (returns whether it
// "started"). An empty function puts back the real launcher. Returns the previous one.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;
ProgramLauncher setProgramLauncher(ProgramLauncher launcher);

}  // namespace platform
