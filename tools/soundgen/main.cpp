// Writes the game's sounds from their recipes: soundgen [assets folder] (by default the source tree's
// assets/), giving sounds/*.wav. Each clip is made of tones and seeded noise, so every run writes the
// same bytes; rerun it after changing a recipe.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Recipes.h"
#include "Synth.h"
#include "engine/assets/Assets.h"

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : engine::Assets::root();
    bool ok = true;
    for (const soundgen::Recipe& r : soundgen::recipes()) {
        soundgen::Clip clip(r.seconds, soundgen::seedOf(r.path));
        r.build(clip);
        clip.normalize(r.peak);
        const std::filesystem::path file = std::filesystem::path(root) / (r.path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << soundgen::wavBytes(clip);
        out.close();
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            ok = false;
            continue;
        }
        std::printf("soundgen: wrote %s\n", file.c_str());
    }
    return ok ? 0 : 1;
}
