// Writes the looks of the game: lookgen [assets folder] (by default the source tree's assets/). Kits
// (textures and materials of every kit id, and the numbered kits' pictures), shirt numbers, heads and
// beards with their pictures, the tutorial's pointing hand, the four pitches in their three shades, the
// crowd, the pitch-side boards and the materials the code starts from, and the interface's pictures: the
// nations' flags, the items' and talents' icons, the hub's tabs, the balances and the guidance pointer.
// Everything is drawn from fixed tables and seeded noise, so every run writes the same bytes; rerun it
// after changing a table.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Boards.h"
#include "Faces.h"
#include "Flags.h"
#include "Guides.h"
#include "Icons.h"
#include "Kits.h"
#include "Stadium.h"
#include "engine/assets/Assets.h"

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : engine::Assets::root();
    std::vector<lookgen::AssetFile> files;
    for (const lookgen::KitDesign& kit : lookgen::kitDesigns()) {
        lookgen::writeKit(kit, files);
        lookgen::writeKitIcon(kit, files);
    }
    lookgen::writeNumbers(files);
    lookgen::writeHeads(files);
    lookgen::writeBeards(files);
    lookgen::writeStyleIcons(files);
    lookgen::writeGuides(files);
    lookgen::writeGrounds(files);
    lookgen::writeCrowd(files);
    lookgen::writeBoards(files);
    lookgen::writeFixedMaterials(files);
    lookgen::writeFlags(files);
    lookgen::writeInterfaceIcons(files);
    lookgen::writeTabIcons(files);
    lookgen::writeItemIcons(files);
    lookgen::writeTalentIcons(files);
    bool ok = true;
    for (const lookgen::AssetFile& f : files) {
        const std::filesystem::path file = std::filesystem::path(root) / f.path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << f.bytes;
        out.close();
        if (!out) {
            std::fprintf(stderr, "lookgen: cannot write %s\n", file.c_str());
            ok = false;
        }
    }
    std::printf("lookgen: wrote %zu files under %s\n", files.size(), root.c_str());
    return ok ? 0 : 1;
}
