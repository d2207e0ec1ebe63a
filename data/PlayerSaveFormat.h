#pragma once
// The profile's stored forms besides the save file's JSON: the preference backup's keys, its pass-list
// text, and the ranges a restored number must lie in so that nothing computed from it can overflow.
// Pure functions; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

/// A won arcade level and its best stars (1 to 3).
struct PlayerPassInfo {
    int PassLvID = 0;
    int PassLvStar = 0;
};

namespace PlayerSaveFormat {

/// The preference backup, written with every save and read when the save file is lost or damaged.
namespace BackupKey {
inline constexpr const char* Energy = "fgc1";      ///< masked decimal text
inline constexpr const char* Coins = "fgc2";       ///< masked decimal text
inline constexpr const char* PassLvMax = "fgc3";   ///< int
inline constexpr const char* VideoCount = "fgc4";  ///< int: free-coin videos watched today
inline constexpr const char* Passes = "fgc5";      ///< "id,stars,id,stars,..."
inline constexpr const char* Version = "fgc6";     ///< the version text; present once a save was made
}  // namespace BackupKey

// What the game can hold: a restored value outside its range is refused like a malformed one.
inline constexpr int MaxCoins = 1'000'000'000;
inline constexpr int MaxEnergy = 1'000'000;
inline constexpr int MaxVideoCount = 1'000'000;
inline constexpr int MaxStars = 3;
/// Time stamps: ticks of 100 ns since year 1, up to the end of year 9999.
inline constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
/// A save file larger than this is damaged: a whole profile takes a few kilobytes. The cap keeps a
/// huge file from costing the start-up its memory and time.
inline constexpr int64_t MaxFileBytes = 4 << 20;

/// The pass list as the backup holds it: "id,stars" pairs joined by commas ("" for none).
std::string PassListText(const std::vector<PlayerPassInfo>& passes);
/// The pairs of a backup pass list; nothing when it is not an even list of integers with stars 1..3.
std::optional<std::vector<PlayerPassInfo>> ParsePassListText(std::string_view text);
/// Adds passes to a list in constant time each: a level already there keeps the better stars, once.
class PassListMerge {
public:
    enum class Result { Added, Raised, Kept };
    explicit PassListMerge(std::vector<PlayerPassInfo>& passes);
    Result Add(const PlayerPassInfo& pass);

private:
    std::vector<PlayerPassInfo>& m_Passes;
    std::unordered_map<int, size_t> m_Index;  ///< level id -> place in m_Passes
};

}  // namespace PlayerSaveFormat
}  // namespace Game
