/*
 * Maps asset paths to files below one root folder and reads them whole. Loading text or bytes goes
 * through resolve, which refuses paths that leave the root and tries a fixed list of extensions.
 * Instantiating goes to the current world's templates first and to its interface layouts
 * otherwise.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

std::string& rootDir() {
    static std::string dir = K4R_ASSETS_DIR;
    return dir;
}

// Asset paths come from data files: keep them inside the root.
bool isSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Compares whole path parts, so "a/../b" is refused while a file called "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

// Tried in this order: the exact name wins, and "teams" picks teams.xml over teams.txt when both
// exist.
constexpr const char* kExtensions[] = {"", ".xml", ".txt", ".bytes", ".json", ".wav", ".png"};

// In one read of the file's size: the animation sets run to hundreds of kilobytes.
std::optional<std::string> readFile(const std::string& file) {
    // Opened at the end, so that tellg gives the size; the seek back to 0 must come before the
    // read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

}  // namespace

void Assets::setRoot(std::string dir) {
    rootDir() = std::move(dir);
}
const std::string& Assets::root() {
    return rootDir();
}

std::string Assets::resolve(std::string_view path) {
    if (!isSafeRelative(path)) return {};
    // With an error code, a file system error counts as no file instead of throwing.
    std::error_code ec;
    for (const char* ext : kExtensions) {
        std::string file = rootDir() + "/" + std::string(path) + ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::optional<std::string> Assets::loadText(std::string_view path) {
    std::string file = resolve(path);
    // A file that is found but cannot be read is logged the same way as a missing one.
    std::optional<std::string> text = file.empty() ? std::nullopt : readFile(file);
    if (!text) Log::error("missing asset: " + std::string(path));
    return text;
}

std::optional<std::vector<std::uint8_t>> Assets::loadBytes(std::string_view path) {
    std::optional<std::string> text = loadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

GameObject* Assets::instantiate(std::string_view path, Transform* parent) {
    World* world = World::current();
    if (!world) return nullptr;
    // A template built by code takes precedence over a layout of the same path.
    if (world->hasTemplate(path)) return world->instantiate(path, parent);
    return Layouts::of(*world).instantiate(path, parent);
}

}  // namespace engine
