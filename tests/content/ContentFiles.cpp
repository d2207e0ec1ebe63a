/*
 * Finds the source and build trees, turns JSON files and loosely typed JSON values into C++
 * values, and derives the table geometry that positions are measured against. A path goes from
 * SourceDir through ReadJson into LoadArea, whose result Area keeps for the rest of the process. A
 * file that cannot be read or parsed raises an exception carrying its path, while a single value
 * of the wrong form comes back as an empty optional.
 */
#include "ContentFiles.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace ContentCheck {
namespace fs = std::filesystem;

namespace {

// The environment wins; the directories of the build that compiled the check are the fallback.
fs::path FromEnv(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset; an empty path would make later joins
    // relative to the working directory.
    return fs::path(value && *value ? value : fallback);
}

// The playing area from the table description: the cloth's size, the cushion noses (a cushion's
// forward, +z turned by its yaw, faces into the table; its thickness is its size along z), the pockets
// and the cue-ball spot on the head string.
PlayingArea LoadArea() {
    const fs::path path = SourceDir() / "content" / "table" / "table.json";
    const Json j = ReadJson(path);
    PlayingArea a;
    a.source = path.string();
    // at() throws on a missing key, so a required entry cannot silently keep its PlayingArea
    // default; only a cushion's yaw and name may be absent.
    a.ballRadius = j.at("ballRadius").get<double>();
    const auto& size = j.at("cloth").at("size");
    a.halfX = size.at(0).get<double>() / 2;
    a.halfZ = size.at(1).get<double>() / 2;
    a.longAlongX = a.halfX >= a.halfZ;
    for (const auto& c : j.at("cushions")) {
        const double yaw = c.value("yaw", 0.0) * std::numbers::pi / 180.0;
        Cushion cushion;
        cushion.name = c.value("name", std::string());
        cushion.normalX = std::sin(yaw);
        cushion.normalZ = std::cos(yaw);
        const double half = c.at("size").at(2).get<double>() / 2;
        // The centre is moved half the thickness along the normal: yaw 90 gives normal (1, 0), so
        // a centre at x = -10 with thickness 1 puts the nose at x = -9.5.
        cushion.noseX = c.at("center").at(0).get<double>() + cushion.normalX * half;
        cushion.noseZ = c.at("center").at(2).get<double>() + cushion.normalZ * half;
        a.cushions.push_back(cushion);
    }
    const auto& spot = j.at("cueBallSpot");
    a.headString = (a.longAlongX ? spot.at(0) : spot.at(2)).get<double>();
    for (const auto& p : j.at("pockets"))
        a.pockets.push_back({p.at("id").get<int>(), p.at("position").at(0).get<double>(),
                             p.at("position").at(2).get<double>(), p.at("radius").get<double>()});
    return a;
}

}  // namespace

fs::path SourceDir() {
    return FromEnv("POOL_SOURCE_DIR", POOL_SOURCE_DIR_DEFAULT);
}
fs::path BuildDir() {
    return FromEnv("POOL_BUILD_DIR", POOL_BUILD_DIR_DEFAULT);
}
fs::path DataDir() {
    return SourceDir() / "content" / "data";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Json ReadJson(const fs::path& path) {
    try {
        return Json::parse(ReadText(path));
    } catch (const Json::exception& e) {
        // Only JSON errors are rewrapped; the runtime_error from ReadText already names the path
        // and passes through.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

std::optional<int> AsInt(const Json& value) {
    if (value.is_number_integer()) {
        const auto v = value.get<long long>();
        // Compared in 64 bits before the cast, so 3000000000 gives no value instead of a wrapped
        // int.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    int out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be consumed: "-7" is accepted, while "12a", " 12" and "+12" are not.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return out;
}

std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        // std::stod throws on text without a number, the empty string included, and on values out
        // of range.
        return std::nullopt;
    }
}

bool PlayingArea::HasPocket(int id) const {
    for (const auto& p : pockets)
        if (p.id == id) return true;
    return false;
}

const PlayingArea& Area() {
    // Built on the first call; if LoadArea throws, nothing is stored and the next call tries
    // again.
    static const PlayingArea area = LoadArea();
    return area;
}

}  // namespace ContentCheck
