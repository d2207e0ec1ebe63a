#pragma once
// The run logs' folder: one file per run would fill the disk over the years, so only the newest few
// are kept. Called by the run log when it opens this run's file; main thread.
#include <cstddef>
#include <string>

namespace RunLogFiles {

/// How many run logs stay in the folder, this run's included.
inline constexpr std::size_t Kept = 10;

/// Removes the oldest run logs ("ZorIdur*.txt", by modification time) of `folder` until `keep` are
/// left; `current` (this run's file) is never removed. The number removed.
int Prune(const std::string& folder, std::size_t keep, const std::string& current);

}  // namespace RunLogFiles
