// soundsynth: writes every clip the game plays as a 16-bit mono WAV into a folder.
//   soundsynth <output folder>          all clips
//   soundsynth --list                   the file names it writes, one a line
#include <cstdio>
#include <filesystem>
#include <string>

#include "Clips.h"
#include "Wav.h"

int main(int argc, char** argv) {
    using namespace SoundSynth;
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth <output folder> | --list\n");
        return 2;
    }
    std::vector<ClipRecipe> recipes = EffectRecipes();
    for (auto& r : MusicRecipes()) recipes.push_back(std::move(r));
    const std::string arg = argv[1];
    if (arg == "--list") {
        for (const auto& r : recipes) std::printf("%s.wav\n", r.name.c_str());
        return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(arg, ec);
    for (const auto& r : recipes) {
        const std::string path = arg + "/" + r.name + ".wav";
        Buffer clip = r.make();
        if (clip.Peak() >= 1.0)
            std::fprintf(stderr, "soundsynth: %s clips (peak %.3f)\n", r.name.c_str(), clip.Peak());
        if (!WriteWav(path, clip)) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
