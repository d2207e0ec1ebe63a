#pragma once
// Command line of the launcher.
#include <optional>
#include <string>
#include <vector>

namespace App {

struct LaunchOptions {
    int frames = -1;         ///< run this many frames, then quit (-1: until closed)
    std::string screenshot;  ///< save the last frame here as an RGB PNG
    std::string dataDir;     ///< persistent data folder (saves, preferences, logs)
    std::string scene;       ///< start into this sample or game scene instead of "Enter"
    int play = 0;            ///< start this level through the developer's level starter (0: none)
    bool guide = false;      ///< with --play: the tutorial stays on, as a newcomer meets the level
    std::string versus;      ///< "ai" or "player": start an 8-ball match on the versus table
    std::string input;       ///< replay this script of touches and keys (ScriptInput)
    /// Step frames as fast as they come, each advancing game and real time by one frame of the target
    /// frame rate, instead of holding that rate on the wall clock (scripted runs, tests).
    bool unpaced = false;
    int width = 1280;
    int height = 720;
    bool help = false;
};

/// Parses the arguments after the program name; on a bad argument, nothing and `error` says why.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error);
const char* LaunchUsage();
/// Why `dir` cannot serve as the persistent data folder (it cannot be created, is no folder, or a file
/// cannot be written in it), or nothing when it can. Creates the folder when it is missing.
std::optional<std::string> DataDirProblem(const std::string& dir);

}  // namespace App
