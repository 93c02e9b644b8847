// Replays saved inputs through the fuzz entries with a plain driver, so every build checks them:
//   fuzz_replay --all CORPUS      every target over CORPUS/<target>/, each folder holding inputs
//   fuzz_replay TARGET PATH...    one target over files, or over every file of folders
// A broken reader crashes or aborts on its input; the input's name is printed before it runs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsIn(const fs::path& path) {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const fs::directory_entry& e : fs::directory_iterator(path)) {
            if (e.is_regular_file()) files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
    } else if (fs::is_regular_file(path)) {
        files.push_back(path);
    }
    return files;
}

// The number of inputs replayed.
std::size_t replay(const fuzz::FuzzTarget& target, const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(target.name.size()), target.name.data(),
                     file.c_str());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        target.run(bytes);
    }
    return files.size();
}

int replayAll(const fs::path& corpus) {
    int missing = 0;
    std::size_t total = 0;
    for (const fuzz::FuzzTarget& target : fuzz::fuzzTargets()) {
        const std::size_t n = replay(target, inputsIn(corpus / std::string(target.name)));
        if (n == 0) {
            std::fprintf(stderr, "no inputs for %.*s under %s\n", static_cast<int>(target.name.size()),
                         target.name.data(), corpus.c_str());
            ++missing;
        }
        total += n;
    }
    std::printf("%zu inputs through %zu targets\n", total, fuzz::fuzzTargets().size());
    return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--all") return replayAll(argv[2]);
    const fuzz::FuzzTarget* target = argc >= 3 ? fuzz::findFuzzTarget(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay --all CORPUS | TARGET PATH...\ntargets:");
        for (const fuzz::FuzzTarget& t : fuzz::fuzzTargets())
            std::fprintf(stderr, " %.*s", static_cast<int>(t.name.size()), t.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::size_t n = 0;
    for (int i = 2; i < argc; ++i)
        n += replay(*target, inputsIn(argv[i]));
    std::printf("%zu inputs through %s\n", n, argv[1]);
    return n > 0 ? 0 : 1;
}
