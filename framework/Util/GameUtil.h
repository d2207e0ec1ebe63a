#pragma once
// Small shared helpers of the game: level numbering, time texts, star counts, random picks, file
// digests, layers, the streaming-assets URL and conversions between the table view and the UI.
// Main thread only.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "framework/Util/AttributeRegistry.h"

namespace Engine {
class Transform;
}

namespace Game {

/// The three score thresholds of an arcade level's rules (one, two and three stars).
struct LevelStarThresholds {
    int LevelStar1Point = 0;
    int LevelStar2Point = 0;
    int LevelStar3Point = 0;
};

class GameUtil {
public:
    /// Finds the star thresholds of a level; nullopt when the level has no rule record. Filled at
    /// start-up by the data layer, which owns the level rules.
    using LevelStarLookup = std::function<std::optional<LevelStarThresholds>(int levelId)>;
    /// The UI root's transform (the window manager's root), or nullptr while there is none. Filled at
    /// start-up by the UI layer.
    using UIRootLookup = std::function<Engine::Transform*()>;

    static void SetLevelStarLookup(LevelStarLookup lookup);
    static void SetUIRootLookup(UIRootLookup lookup);

    /// URL prefix of the streaming-assets folder: "file://" + the folder + "/" on desktop.
    static std::string GetStreamingAssetsPathForWWW();

    /// True when a ray from the UI camera through the screen point hits a UI collider.
    static bool IsScreenPointInUI(const glm::vec2& screenPoint);
    /// Table-view world position to the UI world position over it (z = 0); zero without cameras.
    static glm::vec3 TransformWorldPos_To_UIWorldPos(const glm::vec3& worldPos);
    static glm::vec3 TransformWorldVector_To_UIWorldVector(const glm::vec3& worldVector);
    /// A world length along x as a length in the UI root's units; unchanged without the cameras or root.
    static float WorldLength_To_UILength(float length);
    static float UILength_To_WorldLength(float length);

    /// Sets the layer on the target's scene object and its whole subtree. An empty or unknown name does
    /// nothing.
    static void SetLayerDeep(Engine::Transform* target, std::string_view layerName);
    static void SetLayerDeep(Engine::Transform* target, int layer);

    /// `count` items at random. The list form removes each item it takes unless `includeSame`
    /// (so no item is taken twice); nullopt when the list is missing or shorter than `count`.
    template <class T>
    static std::optional<std::vector<T>> RandomFromList(std::vector<T>* list, int count, bool includeSame);
    /// The array form works on a copy: the caller's items stay as they are.
    template <class T>
    static std::optional<std::vector<T>> RandomFromList(const std::vector<T>& array, int count,
                                                        bool includeSame) {
        std::vector<T> copy = array;
        return RandomFromList(&copy, count, includeSame);
    }

    /// Lowercase hexadecimal MD5 of the file's content; nullopt for an empty path or a missing file.
    /// Throws std::runtime_error ("ComputeMD5FromFile() failed, error: ...") when reading fails.
    static std::optional<std::string> ComputeMD5FromFile(const std::string& path);

    /// Arcade level ids start at AppConst::FirstLevelId and come in stages of 8.
    static void GetLevelNumberInfo(int levelId, int& stage, int& subIndex);
    /// "mm:ss", or "hh:mm:ss" when there are hours or `includeZeroHour`; at least two digits each.
    static std::string TimeSecondsToString(int totalSeconds, bool includeZeroHour);
    /// 0 to 3 stars for a score against the level's thresholds; 0 (and a log line) without rules.
    static int CalculateStarCount(int levelId, int score);

    /// Every class registered with an attribute of kind `Attr`, in registration order.
    template <class Attr>
    static const std::vector<AttributedType<Attr>>& GetAllTypeWithAttribute() {
        return AttributeRegistry<Attr>::All();
    }

    /// The generator behind the random picks; tests may seed it.
    static std::mt19937& Random();

private:
    static LevelStarLookup& StarLookup();
    static UIRootLookup& RootLookup();
};

template <class T>
std::optional<std::vector<T>> GameUtil::RandomFromList(std::vector<T>* list, int count, bool includeSame) {
    if (list == nullptr || count < 0 || static_cast<int>(list->size()) < count) return std::nullopt;
    std::vector<T> picked;
    picked.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::uniform_int_distribution<size_t> pick(0, list->size() - 1);
        size_t index = pick(Random());
        picked.push_back((*list)[index]);
        if (!includeSame) list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}

}  // namespace Game
