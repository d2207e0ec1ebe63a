#pragma once
// The fingerprint of what a level solver run depends on: the level rules, the layouts, the table
// description, and every source that decides how a stroke turns out (the table's rules and controller,
// the balls, pockets and cushion checks, the table's build and physics settings, the physics layer, and
// the solver itself). FNV-1a 64 over each file's path and bytes, in the order of kSolverInputs with
// the files of a folder in path order, in 16 hex digits. The content check compares it with the one in
// the committed solver output to find a stale output.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace Tools {

/// Files, and folders whose every file counts, relative to the source folder.
inline const char* const kSolverInputs[] = {
    "content/data/Levelinfo.json",
    "content/data/level.json",
    "content/table/table.json",
    "table/CueController.h",
    "table/CueController.cpp",
    "table/CueControllerData.h",
    "table/CueControllerData.cpp",
    "table/CueControllerRounds.cpp",
    "table/CueControllerRules.cpp",
    "table/CueFSMController.cpp",
    "table/BallController.h",
    "table/BallController.cpp",
    "table/BodyInitializer.h",
    "table/BodyInitializer.cpp",
    "table/HolleController.h",
    "table/HolleController.cpp",
    "table/BallCheckers.cpp",
    "table/WallChecker.cpp",
    "table/VectorOperator.h",
    "table/TableBuilder.cpp",
    "table/TableDescription.cpp",
    "table/GameResponse.cpp",
    "controls3d/MenuControllerGenerator.cpp",
    "engine/physics",
    "tools/levels/LevelSolver.h",
    "tools/levels/LevelSolver.cpp",
};

/// The files an input names under `sourceDir`, as paths relative to it: the file itself, or every
/// regular file below the folder in path order. Empty when it does not exist.
inline std::vector<std::string> SolverInputFiles(const std::filesystem::path& sourceDir, const char* input) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path at = sourceDir / input;
    if (fs::is_regular_file(at, ec)) return {input};
    std::vector<std::string> files;
    if (!fs::is_directory(at, ec)) return files;
    for (fs::recursive_directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(fs::relative(it->path(), sourceDir, ec).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

/// The fingerprint of the inputs under `sourceDir`; "" when one cannot be read.
inline std::string SolverInputsFingerprint(const std::filesystem::path& sourceDir) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (const char* input : kSolverInputs) {
        const std::vector<std::string> files = SolverInputFiles(sourceDir, input);
        if (files.empty()) return "";
        for (const std::string& name : files) {
            std::ifstream in(sourceDir / name, std::ios::binary);
            if (!in) return "";
            for (char c : name) mix(static_cast<unsigned char>(c));
            mix(0);
            for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
                mix(static_cast<unsigned char>(*it));
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace Tools
