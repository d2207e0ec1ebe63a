#include "ContentFiles.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ContentCheck {
namespace fs = std::filesystem;

namespace {

// The environment wins; the directories of the build that compiled the check are the fallback.
fs::path FromEnv(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return fs::path(value && *value ? value : fallback);
}

// Maps a table description onto the playing area. The assumed area uses the field names of
// content/data/levels/table_assumed.json; the table description in content/table/ is read the same way
// once its schema is known to this reader.
std::optional<PlayingArea> ParseArea(const Json& j, const std::string& source) {
    if (!j.is_object() || !j.contains("halfLength") || !j.contains("pockets")) return std::nullopt;
    PlayingArea a;
    a.source = source;
    a.ballRadius = j.value("ballRadius", 0.35);
    a.longAlongX = j.value("longAxis", std::string("x")) == "x";
    const double halfLength = j.at("halfLength").get<double>();
    const double halfWidth = j.at("halfWidth").get<double>();
    a.halfX = a.longAlongX ? halfLength : halfWidth;
    a.halfZ = a.longAlongX ? halfWidth : halfLength;
    // The head string lies a quarter of the length from the head cushion.
    a.headString = j.value("headSide", -1.0) * halfLength * 0.5;
    const double mouth = j.value("pocketRadius", 0.6);
    for (const auto& p : j.at("pockets"))
        a.pockets.push_back({p.at("id").get<int>(), p.at("x").get<double>(), p.at("z").get<double>(),
                             p.value("radius", mouth)});
    return a;
}

PlayingArea LoadArea() {
    const fs::path tableDir = SourceDir() / "content" / "table";
    if (fs::is_directory(tableDir)) {
        for (const auto& entry : fs::directory_iterator(tableDir)) {
            if (entry.path().extension() != ".json") continue;
            if (auto area = ParseArea(ReadJson(entry.path()), entry.path().string())) return *area;
        }
    }
    const fs::path assumed = DataDir() / "levels" / "table_assumed.json";
    auto area = ParseArea(ReadJson(assumed), assumed.string());
    if (!area) throw std::runtime_error("no playing area in " + assumed.string());
    return *area;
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
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

std::optional<int> AsInt(const Json& value) {
    if (value.is_number_integer()) {
        const auto v = value.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    int out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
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
        return std::nullopt;
    }
}

bool PlayingArea::HasPocket(int id) const {
    for (const auto& p : pockets)
        if (p.id == id) return true;
    return false;
}

const PlayingArea& Area() {
    static const PlayingArea area = LoadArea();
    return area;
}

}  // namespace ContentCheck
