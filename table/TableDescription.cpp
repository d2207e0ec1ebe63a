/*
 * Reads a table description from JSON leniently and judges separately whether it can be played.
 * Load passes the file's text to Parse, which starts from a default TableDescription and
 * overwrites the fields that are well formed, so a bad field costs a warning and not the table. An
 * unreadable file or a root that is not an object gives no description at all. ValidateForPlay
 * then checks the rules that play depends on, and TableCurve::Evaluate samples the curves that
 * Parse has filled.
 */
#include "table/TableDescription.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Paths.h"

namespace Game {
namespace {
using nlohmann::json;

/// Reads field `key` of `obj` into `out` when present and of the right shape; logs and keeps `out`
/// otherwise.
class FieldReader {
public:
    explicit FieldReader(std::string file) : m_File(std::move(file)) {}

    void Float(const json& obj, const char* key, float& out) {
        if (!obj.contains(key)) return;
        const json& v = obj[key];
        if (v.is_number())
            out = v.get<float>();
        else
            Bad(key);
    }
    // Stricter than Float: 3 is accepted, while 3.0 parses as a floating-point number and is
    // refused. Float takes both.
    void Int(const json& obj, const char* key, int& out) {
        if (!obj.contains(key)) return;
        const json& v = obj[key];
        if (v.is_number_integer())
            out = v.get<int>();
        else
            Bad(key);
    }
    void Bool(const json& obj, const char* key, bool& out) {
        if (!obj.contains(key)) return;
        const json& v = obj[key];
        if (v.is_boolean())
            out = v.get<bool>();
        else
            Bad(key);
    }
    void String(const json& obj, const char* key, std::string& out) {
        if (!obj.contains(key)) return;
        const json& v = obj[key];
        if (v.is_string())
            out = v.get<std::string>();
        else
            Bad(key);
    }
    // N follows from the type of `out`, so the array must have exactly that many elements.
    template <int N>
    void Vec(const json& obj, const char* key, glm::vec<N, float>& out) {
        if (!obj.contains(key)) return;
        if (auto v = VecOf<N>(obj[key]))
            out = *v;
        else
            Bad(key);
    }
    // All or nothing: [1, "a", 3] gives no value instead of a half-filled vector. It is static and
    // logs nothing, so Parse can also use it on array elements that have no key of their own and
    // report them itself.
    template <int N>
    static std::optional<glm::vec<N, float>> VecOf(const json& v) {
        if (!v.is_array() || v.size() != N) return std::nullopt;
        glm::vec<N, float> r{0.f};
        for (int i = 0; i < N; ++i) {
            if (!v[static_cast<size_t>(i)].is_number()) return std::nullopt;
            r[i] = v[static_cast<size_t>(i)].get<float>();
        }
        return r;
    }
    void Bad(const std::string& key) {
        Engine::Log::Warning(
            Engine::Format("TableDescription: bad field \"{0}\" in {1}; default kept", key, m_File));
    }

private:
    std::string m_File;
};

// Fields that are missing or bad keep TableBox's defaults, so the box is returned, and added to
// its list, whatever its fields hold.
TableBox ReadBox(FieldReader& f, const json& j) {
    TableBox b;
    f.String(j, "name", b.name);
    f.Vec(j, "center", b.center);
    f.Vec(j, "size", b.size);
    f.Float(j, "yaw", b.yaw);
    f.Vec(j, "jaw", b.jaw);
    f.String(j, "clip", b.clip);
    return b;
}
}  // namespace

// Linear between keys and flat outside them: with keys (0, 1) and (10, 3), x = 4 gives 1 + 2 * 4 /
// 10 = 1.8, x = -5 gives 1 and x = 20 gives 3. A curve without keys gives 0.
float TableCurve::Evaluate(float x) const {
    if (keys.empty()) return 0.f;
    if (x <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (x <= keys[i].x) {
            // Getting here means x is above a.x and not above b.x, so the divisor below is
            // positive.
            const glm::vec2 a = keys[i - 1], b = keys[i];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return keys.back().y;
}

// Returns the first problem found, or an empty string when the table can be played.
// TableBuilder::Build refuses the table on any other text.
std::string TableDescription::ValidateForPlay() const {
    if (pockets.empty()) return "the table has no pockets";
    if (cushions.empty()) return "the table has no cushions";
    // Ids must differ because a pocket reports a potted ball to the controller by its id alone.
    for (size_t i = 0; i < pockets.size(); ++i)
        for (size_t j = i + 1; j < pockets.size(); ++j)
            if (pockets[i].id == pockets[j].id)
                return Engine::Format("pocket id {0} is used by two pockets", pockets[i].id);
    for (const TableBox& c : cushions) {
        // The rescue zone along a cushion takes its axes: its forward must point into the table.
        const float yaw = glm::radians(c.yaw);
        // Yaw 0 faces +z and yaw 90 faces +x. With the centre at the origin, a cushion at z = -5
        // with yaw 0 gives a dot product of 5 and passes; with yaw 180 it gives -5 and is refused.
        // A cushion exactly side-on gives 0 and is refused too.
        const glm::vec3 forward{std::sin(yaw), 0.f, std::cos(yaw)};
        const glm::vec3 towardsCentre = centerPoint - glm::vec3(c.center.x, 0.f, c.center.z);
        if (glm::dot(forward, towardsCentre) <= 0.f)
            return Engine::Format("cushion \"{0}\" faces away from the table", c.name);
    }
    for (auto [name, area] : {std::pair{"startCube", &startCube}, std::pair{"moveCube", &moveCube}}) {
        // Yaw 180 is 2 quarter turns and passes; 45 is 0.5, which lies 0.5 from the nearest whole
        // number, and is refused. The tolerance of 1e-4 quarter turns is 0.009 degrees and absorbs
        // float rounding.
        const float quarterTurns = area->yaw / 90.f;
        if (std::abs(quarterTurns - std::round(quarterTurns)) > 1e-4f)
            return Engine::Format("{0} is not aligned with the table's axes", name);
    }
    return {};
}

std::string TableDescription::DefaultPath() {
    return Engine::Paths::packagePath() + "/Data/table.json";
}

std::optional<TableDescription> TableDescription::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Error(Engine::Format("TableDescription.Load: cannot read \"{0}\"", path));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::optional<TableDescription> TableDescription::Parse(const std::string& text,
                                                        const std::string& fileName) {
    json root = Engine::JsonReader::TryParse<json>(text, fileName);
    // A discarded value marks text that failed to parse. The object test also turns away valid
    // JSON such as a bare array, since every lookup below goes by key.
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error(Engine::Format("TableDescription: \"{0}\" is not a JSON object", fileName));
        return std::nullopt;
    }
    FieldReader f(fileName);
    TableDescription d;
    f.Float(root, "ballRadius", d.ballRadius);
    // FieldReader checks the kind of a value, not its range, so the radius gets its own test.
    // TableBuilder derives collider heights and rescue zone sizes from it, which need a positive
    // number.
    if (d.ballRadius <= 0.f) {
        f.Bad("ballRadius");
        d.ballRadius = 0.35f;
    }
    // A section that is absent or not an object is passed over without a warning, and its fields
    // keep their defaults. The other sections tested this way behave the same.
    if (root.contains("cloth") && root["cloth"].is_object()) {
        const json& c = root["cloth"];
        f.Vec(c, "size", d.clothSize);
        f.Vec(c, "bedSize", d.bedSize);
        f.Vec(c, "color", d.clothColor);
    }
    f.Vec(root, "cushionColor", d.cushionColor);
    f.Vec(root, "railColor", d.railColor);
    for (const char* key : {"cushions", "rails"}) {
        if (!root.contains(key)) continue;
        if (!root[key].is_array()) {
            f.Bad(key);
            continue;
        }
        // The std::string makes this compare the text; two const char pointers would compare
        // addresses.
        auto& list = std::string(key) == "cushions" ? d.cushions : d.rails;
        for (const json& j : root[key])
            if (j.is_object())
                list.push_back(ReadBox(f, j));
            else
                f.Bad(key);
    }
    if (root.contains("diamonds") && root["diamonds"].is_object()) {
        f.Vec(root["diamonds"], "color", d.diamondColor);
        f.Float(root["diamonds"], "radius", d.diamondRadius);
    }
    if (root.contains("pockets") && root["pockets"].is_array()) {
        for (const json& j : root["pockets"]) {
            if (!j.is_object()) {
                f.Bad("pockets");
                continue;
            }
            // A pocket is kept even when its fields are bad. Two pockets without a usable id
            // therefore share the default one, which ValidateForPlay later refuses.
            TablePocket p;
            f.Int(j, "id", p.id);
            f.Vec(j, "position", p.position);
            f.Float(j, "radius", p.radius);
            if (j.contains("dropPath") && j["dropPath"].is_array()) {
                // A bad point is dropped and the rest keep their order, so the path gets shorter
                // but is not lost.
                for (const json& q : j["dropPath"]) {
                    if (auto v = FieldReader::VecOf<3>(q))
                        p.dropPath.push_back(*v);
                    else
                        f.Bad("dropPath");
                }
            }
            // TableBuilder takes exactly (0, 0, 0) as no aim point and aims at the pocket's
            // position instead.
            f.Vec(j, "aimPoint", p.aimPoint);
            d.pockets.push_back(std::move(p));
        }
    }
    if (root.contains("balls") && root["balls"].is_array()) {
        for (const json& j : root["balls"]) {
            if (!j.is_object()) {
                f.Bad("balls");
                continue;
            }
            TableBall b;
            f.Int(j, "id", b.id);
            f.Int(j, "kind", b.kind);
            f.Vec(j, "color", b.color);
            f.Int(j, "number", b.number);
            d.balls.push_back(b);
        }
    }
    f.Vec(root, "rackSpot", d.rackSpot);
    f.Vec(root, "cueBallSpot", d.cueBallSpot);
    f.Float(root, "rackGap", d.rackGap);
    f.Vec(root, "centerPoint", d.centerPoint);
    // The pairs hold pointers into `d`, so the reads below write straight into the description.
    for (auto [key, area] : {std::pair{"startCube", &d.startCube}, std::pair{"moveCube", &d.moveCube}}) {
        if (!root.contains(key) || !root[key].is_object()) continue;
        f.Vec(root[key], "center", area->center);
        f.Vec(root[key], "size", area->size);
        f.Float(root[key], "yaw", area->yaw);
    }
    for (auto [key, surface] :
         {std::pair{"ballSurface", &d.ballSurface}, std::pair{"cushionSurface", &d.cushionSurface}}) {
        if (!root.contains(key) || !root[key].is_object()) continue;
        f.Float(root[key], "bounciness", surface->bounciness);
        f.Float(root[key], "friction", surface->friction);
    }
    for (auto [key, curve] : {std::pair{"angularVelocityCurve", &d.angularVelocityCurve},
                              std::pair{"velocityCurve", &d.velocityCurve}}) {
        if (!root.contains(key)) continue;
        // Read into a separate curve so that the default is replaced whole or not at all.
        TableCurve read;
        // An empty array counts as bad, since Evaluate would then give 0 everywhere.
        bool good = root[key].is_array() && !root[key].empty();
        if (good)
            for (const json& k : root[key]) {
                auto v = FieldReader::VecOf<2>(k);
                // x must rise strictly: [[0, 1], [5, 2], [5, 3]] fails at its third key and the
                // default curve stays. Testing `v` first keeps a malformed key from being
                // dereferenced, and once `good` is false it stays false.
                good = good && v && (read.keys.empty() || v->x > read.keys.back().x);
                if (v) read.keys.push_back(*v);
            }
        if (good)
            *curve = read;
        else
            f.Bad(key);
    }
    // These keys are matched byte for byte, so this source and the JSON must both hold them in
    // UTF-8.
    f.Float(root, "球体的空气阻力", d.airDrag);
    f.Float(root, "球体的角速度阻力", d.angularDrag);
    f.Float(root, "瞄准线瞄准球转速衰减系数", d.targetTurnFactor);
    f.Float(root, "瞄准线微调衰减系数", d.preciseTurnFactor);
    f.Float(root, "瞄准线微调固定离白球的距离", d.preciseOffset);
    f.Float(root, "手指触摸离主球的最小距离", d.fingerMinDistance);
    if (root.contains("cue") && root["cue"].is_object()) {
        const json& c = root["cue"];
        f.Float(c, "length", d.cueLength);
        f.Float(c, "tipDiameter", d.cueTipDiameter);
        f.Float(c, "buttDiameter", d.cueButtDiameter);
        f.Float(c, "tipOffset", d.cueTipOffset);
    }
    if (root.contains("camera") && root["camera"].is_object()) {
        const json& c = root["camera"];
        // Each field stands alone: a camera section with only a position keeps the default angles,
        // size and clip distances.
        f.Bool(c, "orthographic", d.camera.orthographic);
        f.Vec(c, "position", d.camera.position);
        f.Vec(c, "eulerAngles", d.camera.eulerAngles);
        f.Float(c, "orthographicSize", d.camera.orthographicSize);
        f.Float(c, "fieldOfView", d.camera.fieldOfView);
        f.Float(c, "near", d.camera.nearClip);
        f.Float(c, "far", d.camera.farClip);
        f.Vec(c, "background", d.camera.background);
    }
    if (root.contains("light") && root["light"].is_object()) {
        const json& l = root["light"];
        f.Vec(l, "eulerAngles", d.light.eulerAngles);
        f.Vec(l, "color", d.light.color);
        f.Float(l, "intensity", d.light.intensity);
        f.Vec(l, "ambient", d.light.ambient);
    }
    // Returned without a call to ValidateForPlay; TableBuilder::Build makes that check before it
    // creates any object.
    return d;
}

}  // namespace Game
