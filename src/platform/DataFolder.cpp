/*
 * Maps relative paths into one root folder and does the game's folder work there. Operations that
 * take a relative path send it through path(), which gives an empty string for a refused one, and
 * they stop on that. The root is worked out at first use and kept under a mutex until setRoot()
 * replaces it or resetRoot() drops it.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

struct RootState {
    std::mutex mutex;
    std::optional<std::string> root;
};

RootState& state() {
    static RootState s;
    return s;
}

// An unset variable and an empty one give the same result, so callers need to test only for
// emptiness.
std::string envValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = envValue("HOME");
    if (!home.empty()) return home;
    // The entry's strings live in buffer, so pw_dir is valid only inside this function; the return
    // copies it into a string. With no HOME and no entry for the user the result is empty.
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

std::string withoutTrailingSlashes(std::string dir) {
    // The size check keeps the root "/" itself from being stripped to nothing.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

// The relative part in normal form ("a/b", "a/b/" or ""), or nullopt when it would leave the root.
std::optional<std::string> normalRelative(std::string_view relative) {
    // System calls end a path at the first NUL, so the path used would be shorter than the one
    // checked here.
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    std::string out;
    std::size_t pos = 0;
    // Splits at each '/' and drops empty and "." parts: "/a//./b/" has the parts "", "a", "", ".",
    // "b" and "", which leaves "a/b", and the step after the loop puts the last slash back.
    while (pos <= relative.size()) {
        std::size_t end = std::min(relative.find('/', pos), relative.size());
        std::string_view part = relative.substr(pos, end - pos);
        // Refused even where it would stay inside the root, as in "a/../b". A name that merely
        // starts with two dots is an ordinary part.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        pos = end + 1;
    }
    // A non-empty out also means relative is not empty, so back() is valid. For "/" out is empty
    // and no slash is added, which makes it mean the root.
    if (!out.empty() && relative.back() == '/') out += '/';
    return out;
}

}  // namespace

std::string DataFolder::defaultRoot() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    std::string xdg = envValue("XDG_DATA_HOME");
    std::string base = !xdg.empty() && xdg.front() == '/' ? xdg : homeFolder() + "/.local/share";
    return withoutTrailingSlashes(base) + "/" + std::string(kGameFolder);
}

void DataFolder::setRoot(const std::string& dir) {
    // Made absolute now, so that a later change of the current folder does not move the root.
    // Should that fail, the folder is kept as given.
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    std::string root = ec ? dir : absolute.lexically_normal().string();
    RootState& s = state();
    std::lock_guard lock(s.mutex);
    s.root = withoutTrailingSlashes(root);
}

void DataFolder::resetRoot() {
    RootState& s = state();
    std::lock_guard lock(s.mutex);
    s.root.reset();
}

std::string DataFolder::root() {
    RootState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.root) s.root = defaultRoot();
    return *s.root;
}

std::string DataFolder::path(std::string_view relative) {
    std::optional<std::string> rel = normalRelative(relative);
    if (!rel) {
        engine::Log::warning("data folder: refused path " + std::string(relative));
        return {};
    }
    std::string base = root();
    if (rel->empty()) return base;
    // A root of "/" already ends in the separator; adding another would give "//a".
    return base == "/" ? base + *rel : base + "/" + *rel;
}

bool DataFolder::ensureFolder(std::string_view relative) {
    std::string dir = path(relative);
    if (dir.empty()) return false;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories() also returns false for a folder that was already there, so what counts
    // is whether the folder exists afterwards.
    if (fs::is_directory(dir)) return true;
    engine::Log::error("data folder: cannot create " + dir + ": " + ec.message());
    return false;
}

bool DataFolder::exists(std::string_view relative) {
    std::string full = path(relative);
    std::error_code ec;
    return !full.empty() && fs::exists(full, ec);
}

std::vector<std::string> DataFolder::list(std::string_view relativeFolder, std::string_view pattern) {
    std::vector<std::string> names;
    std::string dir = path(relativeFolder);
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return names;
    // An error ends the loop instead of throwing; the names found until then are still sorted and
    // returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && globMatch(pattern, name)) names.push_back(std::move(name));
    }
    if (ec) engine::Log::error("data folder: cannot list " + dir + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFolder::remove(std::string_view relative) {
    std::string full = path(relative);
    if (full.empty()) return false;
    std::error_code ec;
    bool removed = fs::remove(full, ec);
    // A file that was not there sets no error: the result is false and nothing is logged.
    if (ec) engine::Log::error("data folder: cannot delete " + full + ": " + ec.message());
    return removed;
}

bool DataFolder::renameToFree(std::string_view fromRelative, std::string_view toRelative) {
    std::string from = path(fromRelative);
    std::string to = path(toRelative);
    if (from.empty() || to.empty()) return false;
    return Files::renameNoReplace(from, to);
}

int DataFolder::removeStaleTemporaries() {
    const std::string base = root();
    int removed = Files::removeStaleTemporaries(base);
    std::error_code ec;
    // Goes one level down: the root, then its direct subfolders. Links to folders are passed over,
    // so the clean-up does not follow them out of the root.
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
            removed += Files::removeStaleTemporaries(it->path().string());
        }
    }
    return removed;
}

bool DataFolder::globMatch(std::string_view pattern, std::string_view name) {
    // Greedy match with one back-track point: the last '*' seen.
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' takes one more character and matching resumes just after
            // it. With "*ab" on "aab", 'b' fails against the second 'a', so the star takes the
            // first 'a' and "ab" matches the rest.
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up; stars left in the pattern match an empty run, and anything else left
    // means no match.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace platform
