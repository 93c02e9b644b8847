#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder where the game keeps what must survive a restart: settings, career slots, replays.
// Default: $XDG_DATA_HOME/striker-career, or $HOME/.local/share/striker-career.
//
// Paths given to it are always under the root. The game writes its folders as "/leaguedata/" and
// "/replays/", so a leading '/' means "from the root", not an absolute path; a path that would
// climb out with ".." (or holds a NUL byte) is refused.
class DataFolder {
public:
    static constexpr std::string_view kGameFolder = "striker-career";

    // The --data-dir flag; relative folders are taken from the current folder.
    static void setRoot(const std::string& dir);
    // Back to the default from the environment (read again).
    static void resetRoot();
    static std::string root();
    static std::string defaultRoot();

    // The full path of a path under the root, or empty when refused. A trailing '/' is kept,
    // so path("/replays/") + name works.
    static std::string path(std::string_view relative);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool ensureFolder(std::string_view relative);
    static bool exists(std::string_view relative);
    // Names of the regular files in a folder matching a glob ('*' any run, '?' one character),
    // sorted by name. A missing folder lists nothing.
    static std::vector<std::string> list(std::string_view relativeFolder, std::string_view pattern);
    // Deletes a file (or an empty folder); true when something was deleted.
    static bool remove(std::string_view relative);
    // Moves a file to a name that is free; false (logged) when the target exists or the move fails.
    static bool renameToFree(std::string_view fromRelative, std::string_view toRelative);
    // Deletes what unfinished saves left in the root and its folders (Files::removeStaleTemporaries);
    // run at start. Gives how many files went.
    static int removeStaleTemporaries();

    static bool globMatch(std::string_view pattern, std::string_view name);
};

}  // namespace platform
