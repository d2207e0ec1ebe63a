#pragma once
// Shared helpers of the content check: where the sources and the built package are, JSON reading with
// the game's integer rule (a number or a decimal string), and the playing area of the table.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ContentCheck {

using Json = nlohmann::json;

/// Repository root (POOL_SOURCE_DIR, else the source tree this check was built from).
std::filesystem::path SourceDir();
/// Build directory (POOL_BUILD_DIR, else this build); the package lies in its "package" folder.
std::filesystem::path BuildDir();
/// content/data in the sources.
std::filesystem::path DataDir();

std::string ReadText(const std::filesystem::path& path);
/// Parses a JSON file; a file that does not parse fails the calling test with its path.
Json ReadJson(const std::filesystem::path& path);

/// The game's integer rule: a JSON integer or a string holding a decimal 32-bit integer.
std::optional<int> AsInt(const Json& value);
/// A JSON number, or a string holding a decimal number.
std::optional<double> AsNumber(const Json& value);

struct Pocket {
    int id = 0;
    double x = 0, z = 0;
    double radius = 0;  ///< mouth radius; a ball closer than this plus its radius would start in the pocket
};

/// A cushion's nose: the plane a ball's centre must stay at least one radius in front of.
struct Cushion {
    std::string name;
    double noseX = 0, noseZ = 0;      ///< a point on the nose
    double normalX = 0, normalZ = 0;  ///< unit direction into the table
};

/// The cloth between the cushion noses in table-local units (|x| <= halfX, |z| <= halfZ), the cushions,
/// the pockets and the head string, from the table description content/table/table.json.
struct PlayingArea {
    std::string source;  ///< file the values came from, for messages
    double ballRadius = 0.35;
    double halfX = 0, halfZ = 0;
    bool longAlongX = true;
    std::vector<Cushion> cushions;
    /// Coordinate of the head string along the long axis; the cue ball of a break stands beyond it,
    /// on the side of its sign.
    double headString = 0;
    std::vector<Pocket> pockets;

    bool HasPocket(int id) const;
};

const PlayingArea& Area();

}  // namespace ContentCheck
