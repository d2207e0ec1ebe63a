#pragma once
// LevelPage: one page of the level list, eight LevelItem buttons laid out by the grid of its child
// "Items", made from the item template when the page wakes. The list hands it its page index and up to
// eight level ids; a tap on an open item shows the level's details, one on a locked item shakes its lock.
#include <vector>

#include "engine/core/Component.h"

namespace Game::Screens {

class LevelItem;

class LevelPage final : public Engine::Component {
public:
    static constexpr const char* kResPath = "UI/Prefabs/PF_LevelPage";

    int pageIndex = 0;

    void InitLevelItems(const std::vector<int>& levelIds);
    const std::vector<LevelItem*>& items() const { return m_ItemList; }

    void Awake() override;

private:
    void InitItems(int count);
    void ShowItems(const std::vector<int>& levelIds);
    void FillItemData(const std::vector<int>& levelIds);
    static void OnClickItem(LevelItem& item);

    std::vector<LevelItem*> m_ItemList;  ///< children of "Items", owned by the scene
};

}  // namespace Game::Screens
