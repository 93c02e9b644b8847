/*
 * Gives the fuzz entries a quieter log, a check that aborts, and asset files made from input text.
 * The first asset written creates the temporary folder and makes it the asset root; later ones
 * land in the same folder.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace fuzz {
namespace {

// A temporary asset root, removed when the process ends.
class AssetFolder {
public:
    AssetFolder() {
        // mkdtemp needs the six X's at the end and writes the real name over them, so dir_ is
        // taken only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "k4r_fuzz_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) fuzzCheck(false, "cannot make a temporary folder");
        dir_ = pattern;
        engine::Assets::setRoot(dir_.string());
    }
    ~AssetFolder() {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace

void quietLog() {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
}

void fuzzCheck(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void writeFuzzAsset(std::string_view path, std::string_view text) {
    static AssetFolder folder;
    const std::filesystem::path file = folder.dir() / (std::string(path) + ".xml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed before the check, since a buffered write could otherwise fail unseen in the
    // destructor.
    fuzzCheck(static_cast<bool>(out.flush()), "cannot write a fuzz asset");
}

}  // namespace fuzz
