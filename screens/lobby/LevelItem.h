#pragma once
// LevelItem: one level button of a level page: its number on a coloured ball, the stars won so far and,
// while the level is out of reach, a lock cover whose icon shakes when tapped. Both the item and its
// lock cover run onClickItem.
#include <functional>

#include "engine/core/Component.h"

namespace Game::Screens {

class LevelItem final : public Engine::Component {
public:
    static constexpr const char* kResPath = "UI/Prefabs/PF_LevelItem";

    int levelId = 0;
    bool isLock = false;
    std::function<void(LevelItem&)> onClickItem;

    /// `itemIndex` is the 1-based place on the page, `levelIndex` the number shown.
    void Set(int itemIndex, int levelIndex, int starsCount, bool lock);
    void ShakeLock();

    void Awake() override;
    /// At the first active frame: a drag that starts on the item scrolls the page list.
    void Start() override;

private:
    void Click();
};

}  // namespace Game::Screens
