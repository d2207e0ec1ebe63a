/*
 * Gathers stateless helpers around two lookups and a random generator, each held in a
 * function-local static. Other layers install the lookups, and until then the helpers that need
 * them return a neutral value. The position conversion goes from world to screen to UI space, and
 * the vector and length conversions are built on it by projecting two points.
 */
#include "framework/Util/GameUtil.h"

#include <md5.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UICamera.h"
#include "framework/AppConst.h"

namespace Game {
namespace {

/// The widget package's UI camera, else the first UI camera under the window manager's UI root.
Engine::UI::UICamera* UICameraOrNull(Engine::Transform* uiRoot) {
    if (Engine::UI::UICamera* camera = Engine::UI::UICamera::main()) return camera;
    if (uiRoot == nullptr) return nullptr;
    return uiRoot->sceneObject().GetComponentInChildren<Engine::UI::UICamera>();
}

std::string D2(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

// Built on first use, so a setter may run during static initialisation without depending on the
// order of source files.
GameUtil::LevelStarLookup& GameUtil::StarLookup() {
    static LevelStarLookup lookup;
    return lookup;
}

GameUtil::UIRootLookup& GameUtil::RootLookup() {
    static UIRootLookup lookup;
    return lookup;
}

void GameUtil::SetLevelStarLookup(LevelStarLookup lookup) {
    StarLookup() = std::move(lookup);
}
void GameUtil::SetUIRootLookup(UIRootLookup lookup) {
    RootLookup() = std::move(lookup);
}

std::mt19937& GameUtil::Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::string GameUtil::GetStreamingAssetsPathForWWW() {
    return "file://" + Engine::Paths::streamingAssetsPath() + "/";
}

bool GameUtil::IsScreenPointInUI(const glm::vec2& screenPoint) {
    Engine::UI::UICamera* camera = Engine::UI::UICamera::main();
    return camera != nullptr && camera->IsOverUI(screenPoint);
}

// Goes through screen pixels, the space both cameras share.
glm::vec3 GameUtil::TransformWorldPos_To_UIWorldPos(const glm::vec3& worldPos) {
    Engine::Camera* mainCamera = Engine::Camera::main();
    // The first call fetches the stored function and the second runs it. Running an empty
    // std::function would throw, hence the test.
    Engine::UI::UICamera* uiCamera = UICameraOrNull(RootLookup() ? RootLookup()() : nullptr);
    if (mainCamera == nullptr || uiCamera == nullptr) return glm::vec3(0.f);
    glm::vec3 screen = mainCamera->WorldToScreenPoint(worldPos);
    glm::vec3 ui = uiCamera->ScreenToUI(glm::vec2(screen));
    ui.z = 0.f;
    return ui;
}

// Only the direction counts: (3, 0, 0) and (10, 0, 0) give the same result. It is the difference
// between two projected points, the unit vector's end and the world origin.
glm::vec3 GameUtil::TransformWorldVector_To_UIWorldVector(const glm::vec3& worldVector) {
    Engine::Transform* root = RootLookup() ? RootLookup()() : nullptr;
    if (Engine::Camera::main() == nullptr || root == nullptr) return glm::vec3(0.f);
    // Normalising a zero vector would divide by zero.
    glm::vec3 direction = glm::length(worldVector) > 0.f ? glm::normalize(worldVector) : glm::vec3(0.f);
    return TransformWorldPos_To_UIWorldPos(direction) - TransformWorldPos_To_UIWorldPos(glm::vec3(0.f));
}

// Measured from the world origin along x. Under a perspective camera, the same length elsewhere
// can cover a different UI length.
float GameUtil::WorldLength_To_UILength(float length) {
    Engine::Transform* root = RootLookup() ? RootLookup()() : nullptr;
    if (Engine::Camera::main() == nullptr || root == nullptr) return length;
    glm::vec3 a = root->InverseTransformPoint(TransformWorldPos_To_UIWorldPos(glm::vec3(0.f)));
    glm::vec3 b = root->InverseTransformPoint(TransformWorldPos_To_UIWorldPos(glm::vec3(length, 0.f, 0.f)));
    return glm::distance(a, b);
}

// Uses only the root's transform and no camera, so it is not the inverse of
// WorldLength_To_UILength. The root's position cancels out; with a uniform scale of 0.01, a length
// of 100 gives 1.
float GameUtil::UILength_To_WorldLength(float length) {
    Engine::Transform* root = RootLookup() ? RootLookup()() : nullptr;
    if (root == nullptr) return length;
    return glm::distance(root->TransformPoint(glm::vec3(0.f)),
                         root->TransformPoint(glm::vec3(length, 0.f, 0.f)));
}

void GameUtil::SetLayerDeep(Engine::Transform* target, std::string_view layerName) {
    if (layerName.empty()) return;
    int layer = Engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Warning(Engine::Format("GameUtil.SetLayerDeep() : no layer named {0}", layerName));
        return;
    }
    SetLayerDeep(target, layer);
}

void GameUtil::SetLayerDeep(Engine::Transform* target, int layer) {
    if (target == nullptr || !target->sceneObject().IsAlive()) return;
    target->sceneObject().SetLayerRecursively(layer);
}

std::optional<std::string> GameUtil::ComputeMD5FromFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Thrown outside the try block, so it keeps its error code and lacks the prefix added
        // below. A handler for std::runtime_error catches it too, as its base class.
        throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    }
    try {
        MD5_CTX md5;  // libmd's MD5 (RFC 1321); plain state, nothing to release
        MD5Init(&md5);
        char chunk[8192];
        // A read error now throws instead of ending the loop with the digest of a partial file.
        // The fail bit stays out, because the last short read sets it in normal use.
        file.exceptions(std::ios::badbit);
        // A short last read fails but still delivers bytes: a file of 10000 bytes gives 8192, then
        // 1808 through gcount.
        while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
            MD5Update(&md5, reinterpret_cast<const uint8_t*>(chunk), static_cast<size_t>(file.gcount()));
            if (file.eof()) break;
        }
        uint8_t digest[MD5_DIGEST_LENGTH];
        MD5Final(digest, &md5);
        static constexpr char kHex[] = "0123456789abcdef";
        std::string hex;
        for (uint8_t byte : digest) {
            // High half first, so the byte 0xA7 becomes "a7".
            hex += kHex[byte >> 4];
            hex += kHex[byte & 15];
        }
        return hex;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("ComputeMD5FromFile() failed, error: ") + e.what());
    }
}

// Both results count from 1: an offset n of 7 gives stage 1, index 8, and n of 10 gives stage 2,
// index 3. Ids below FirstLevelId make n negative, and the index can then leave 1..8.
void GameUtil::GetLevelNumberInfo(int levelId, int& stage, int& subIndex) {
    int n = levelId - AppConst::FirstLevelId;
    stage = static_cast<int>(std::floor(n * 0.125)) + 1;
    subIndex = n % 8 + 1;
}

// Negative times count as 0. For 3725 seconds, h is 1, m is 62 - 60 = 2 and sec is 5, giving
// "01:02:05".
std::string GameUtil::TimeSecondsToString(int totalSeconds, bool includeZeroHour) {
    int s = std::max(0, totalSeconds);
    int h = s / 3600;
    int m = s / 60 - 60 * h;
    int sec = s % 60;
    if (h != 0 || includeZeroHour) return D2(h) + ":" + D2(m) + ":" + D2(sec);
    return D2(m) + ":" + D2(sec);
}

int GameUtil::CalculateStarCount(int levelId, int score) {
    const LevelStarLookup& lookup = StarLookup();
    if (!lookup) return 0;  // no level rules loaded (not yet, or the data layer has shut down)
    std::optional<LevelStarThresholds> rules = lookup(levelId);
    if (!rules) {
        Engine::Log::Warning(Engine::Format(
            "GameUtil.CalculateStarCount() : no level rules for levelId = {0}, 0 stars", levelId));
        return 0;
    }
    // Tested from the highest down, which relies on thresholds that do not decrease. With 100, 200
    // and 300, a score of 250 earns 2 stars, and exactly 300 earns 3.
    if (score >= rules->LevelStar3Point) return 3;
    if (score >= rules->LevelStar2Point) return 2;
    if (score >= rules->LevelStar1Point) return 1;
    return 0;
}

}  // namespace Game
