#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

// One sound of the game: its asset path under assets/ (without ".wav") and how it is made.
struct Recipe {
    std::string path;
    float seconds;
    std::function<void(Clip&)> build;
    float peak = 0.9f;
};

// Every clip slot of the sound manager, made from tones and noise.
std::vector<Recipe> recipes();

}  // namespace soundgen
