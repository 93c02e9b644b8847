// Writes the animation assets from the pose tables: animgen [assets folder]
// (by default the source tree's assets/), giving anim/test_body.xml and anim/test_player.xml.
#include <cstdio>
#include <fstream>
#include <string>

#include "AnimWriter.h"
#include "RigTables.h"
#include "engine/assets/Assets.h"

namespace {

bool save(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "animgen: cannot write %s\n", file.c_str());
        return false;
    }
    std::printf("animgen: wrote %s\n", file.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = argc > 1 ? argv[1] : engine::Assets::root();
    bool ok = save(assets + "/anim/test_body.xml", animgen::writeAnimationSet(animgen::testRig()));
    ok = save(assets + "/anim/test_player.xml", animgen::writeController(animgen::testPlayerController())) &&
         ok;
    return ok ? 0 : 1;
}
