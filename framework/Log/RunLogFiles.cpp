/*
 * Collects the matching regular files of a folder with their modification times, sorts them newest
 * first and deletes the tail. File system errors are taken as codes, not exceptions: an unreadable
 * folder yields nothing to delete, and a file that cannot be removed is not counted.
 */
#include "framework/Log/RunLogFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace RunLogFiles {

int Prune(const std::string& folder, std::size_t keep, const std::string& current) {
    namespace fs = std::filesystem;
    struct Found {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<Found> logs;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code entryError;
        if (name.rfind("ZorIdur", 0) != 0 || it->path().extension() != ".txt" ||
            !it->is_regular_file(entryError))
            continue;
        // Compares the files themselves, so a different spelling of the same path still matches.
        if (fs::equivalent(it->path(), current, entryError)) continue;
        const fs::file_time_type time = it->last_write_time(entryError);
        if (!entryError) logs.push_back({it->path(), time});
    }
    // This run's file takes one of the places.
    const std::size_t others = keep > 0 ? keep - 1 : 0;
    // With keep = 10 there are 9 places for others; of 12 older logs, indexes 9 to 11 go.
    if (logs.size() <= others) return 0;
    std::sort(logs.begin(), logs.end(), [](const Found& a, const Found& b) {
        // Equal times fall back to the file name, which keeps the order definite.
        return a.time != b.time ? a.time > b.time : a.path.filename() > b.path.filename();
    });
    int removed = 0;
    for (std::size_t i = others; i < logs.size(); ++i) {
        std::error_code removeError;
        if (fs::remove(logs[i].path, removeError)) ++removed;
    }
    return removed;
}

}  // namespace RunLogFiles
