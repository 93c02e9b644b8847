// Bakes the binary caches of the animation sets: animbake ASSETS OUT reads every animation set under
// ASSETS/anim/ (the XML stays the source) and writes OUT/anim/<name>.bin beside nothing else. Controllers
// are left to their XML. A set that does not read is an error: the build stops at a broken asset.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimationSetCache.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool isSet(const std::string& xml) {
    pugi::xml_document doc;
    return doc.load_buffer(xml.data(), xml.size()) &&
           std::string_view(doc.document_element().name()) == "animationSet";
}

// Whole or not at all: a build stopped half way leaves no half cache.
bool write(const fs::path& file, const std::string& bytes) {
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: animbake ASSETS OUT\n");
        return 2;
    }
    fs::path anim = fs::path(argv[1]) / "anim";
    fs::path out = fs::path(argv[2]) / "anim";
    std::error_code ec;
    fs::create_directories(out, ec);
    int sets = 0;
    for (const auto& entry : fs::directory_iterator(anim)) {
        if (entry.path().extension() != ".xml") continue;
        std::string xml = read(entry.path());
        if (!isSet(xml)) continue;
        std::string path = "anim/" + entry.path().stem().string();
        auto set = engine::AnimationSet::parse(xml, path);
        if (!set) {
            std::fprintf(stderr, "animbake: %s does not read\n", entry.path().c_str());
            return 1;
        }
        fs::path file = fs::path(argv[2]) / engine::AnimationSetCache::fileFor(path);
        if (!write(file, engine::AnimationSetCache::encode(*set, xml))) {
            std::fprintf(stderr, "animbake: cannot write %s\n", file.c_str());
            return 1;
        }
        ++sets;
    }
    std::printf("animbake: %d sets\n", sets);
    return 0;
}
