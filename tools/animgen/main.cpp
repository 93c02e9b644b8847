// Writes the animation assets from the pose tables: animgen [assets folder] (by default the source tree's
// assets/), giving under anim/ the test rig (test_body, test_player), the bodies' animation sets
// (player_body, keeper_body) and their controllers (player, keeper, menu_player).
#include <cstdio>
#include <fstream>
#include <string>

#include "AnimWriter.h"
#include "HumanRig.h"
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
    using namespace animgen;
    std::string anim = (argc > 1 ? argv[1] : engine::Assets::root()) + "/anim/";
    bool ok = save(anim + "test_body.xml", writeAnimationSet(testRig()));
    ok = save(anim + "test_player.xml", writeController(testPlayerController())) && ok;
    ok = save(anim + "player_body.xml", writeAnimationSet(playerRig())) && ok;
    ok = save(anim + "keeper_body.xml", writeAnimationSet(keeperRig())) && ok;
    ok = save(anim + "player.xml", writeController(playerController())) && ok;
    ok = save(anim + "keeper.xml", writeController(keeperController())) && ok;
    ok = save(anim + "menu_player.xml", writeController(menuController())) && ok;
    return ok ? 0 : 1;
}
