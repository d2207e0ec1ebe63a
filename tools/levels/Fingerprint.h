#pragma once
// The fingerprint of what a level solver run depends on: the level rules, the layouts, the table
// description and the rules' code, as FNV-1a 64 over their bytes in this order, in 16 hex digits. The
// content check compares it with the one in the committed solver output to find a stale output.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Tools {

inline const char* const kSolverInputs[] = {"content/data/Levelinfo.json", "content/data/level.json",
                                            "content/table/table.json", "table/CueControllerRules.cpp"};

/// The fingerprint of the inputs under `sourceDir`; "" when one cannot be read.
inline std::string SolverInputsFingerprint(const std::filesystem::path& sourceDir) {
    uint64_t h = 1469598103934665603ull;
    for (const char* name : kSolverInputs) {
        std::ifstream in(sourceDir / name, std::ios::binary);
        if (!in) return "";
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
            h ^= static_cast<unsigned char>(*it);
            h *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace Tools
