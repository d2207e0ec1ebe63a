#pragma once
// The clips the game plays, by the exact names it looks them up with (file stem = clip name).
#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace SoundSynth {

struct ClipRecipe {
    std::string name;
    std::function<Buffer()> make;
};

/// Table sounds, interface sounds and jingles.
std::vector<ClipRecipe> EffectRecipes();
/// The two background music loops.
std::vector<ClipRecipe> MusicRecipes();

}  // namespace SoundSynth
