#pragma once
// One run of the built launcher as a player starts it: offscreen, on a data folder of its own, with a
// script of touches and keys (`--input`) and the options given; what it printed and the preferences it
// saved. The folder lives as long as the run record, so a test may start the launcher on it again.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace TestSupport {

struct LauncherRun {
    int status = -1;    ///< the exit status (-1: did not exit normally)
    std::string log;    ///< standard output and error
    std::string prefs;  ///< the preferences file after the run
    std::shared_ptr<TempDir> dir;

    bool Has(const std::string& line) const { return log.find(line) != std::string::npos; }
    /// How often `line` occurs in the output.
    int Count(const std::string& line) const {
        int n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size())) ++n;
        return n;
    }
};

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Runs `pool <options> --input <script> --frames <frames>` on `dir` (a new folder when none); `env`
/// goes before the command (for instance "POOL_PACKAGE_DIR=...").
inline LauncherRun RunLauncher(const std::string& options, const std::string& script, int frames,
                               std::shared_ptr<TempDir> dir = nullptr, const std::string& env = "") {
    LauncherRun run;
    run.dir = dir ? std::move(dir) : std::make_shared<TempDir>();
    const auto pool = std::filesystem::path(POOL_TEST_BUILD_DIR) / "app" / "pool";
    run.dir->Put("input.txt", script);
    const std::string out = *run.dir / "out.txt";
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + env + " \"" +
                                pool.string() + "\" --data-dir \"" + run.dir->str() + "\" " + options +
                                " --input \"" + (*run.dir / "input.txt") + "\" --frames " +
                                std::to_string(frames) + " --width 640 --height 360 > \"" + out + "\" 2>&1";
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = ReadText(out);
    run.prefs = ReadText(run.dir->path() / "prefs.json");
    return run;
}

}  // namespace TestSupport
