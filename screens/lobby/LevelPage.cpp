/*
 * Builds eight level buttons and reuses them for whatever page the list hands over. Awake has to
 * run before InitLevelItems, since the latter just shows, fills and lays out the buttons already
 * in m_ItemList. Filling combines the level ids with the player's pass records, and a later tap is
 * decided by the lock flag kept on the item.
 */
#include "screens/lobby/LevelPage.h"

#include <algorithm>
#include <memory>

#include "data/DataMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Template.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIGrid.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/lobby/LevelDetailWindow.h"
#include "screens/lobby/LevelItem.h"
#include "screens/lobby/LevelListRules.h"
#include "ui/Core/UIManager.h"

namespace Game::Screens {

void LevelPage::Awake() {
    InitItems(LevelListRules::kPageSize);
}

void LevelPage::InitItems(int count) {
    Engine::SceneObject* holder = sceneObject().FindChild("Items");
    auto tmpl = Engine::TemplateRegistry::Find(LevelItem::kResPath);
    // Without the holder or the template m_ItemList stays empty, and the later loops over it do
    // nothing.
    if (!holder || !tmpl) return;
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& go = Engine::Instantiate(*tmpl, holder);
        go.SetName("item_" + std::to_string(i + 1));  // the grid lays the items out by name
        LevelItem& item = go.AddComponent<LevelItem>();
        // A static function, so the items hold no pointer back to the page.
        item.onClickItem = &LevelPage::OnClickItem;
        go.SetActive(false);
        m_ItemList.push_back(&item);
    }
}

void LevelPage::InitLevelItems(const std::vector<int>& levelIds) {
    ShowItems(levelIds);
    FillItemData(levelIds);
    if (Engine::SceneObject* holder = sceneObject().FindChild("Items"))
        if (auto* grid = holder->GetComponent<Engine::UI::UIGrid>()) grid->Reposition();
}

void LevelPage::ShowItems(const std::vector<int>& levelIds) {
    // A last page with 4 ids shows items 1 to 4 and hides the other four.
    for (size_t i = 0; i < m_ItemList.size(); ++i)
        m_ItemList[i]->sceneObject().SetActive(i < levelIds.size());
}

void LevelPage::FillItemData(const std::vector<int>& levelIds) {
    DataMgr* data = DataMgr::Instance();
    if (!data) return;
    const PlayerInfo& player = data->GamePlayerInfo();
    const std::vector<PlayerPassInfo>& passes = player.PlayerPassInfos();
    const int passMax = player.PlayerPassLvMax();
    for (size_t i = 0; i < m_ItemList.size() && i < levelIds.size(); ++i) {
        const int id = levelIds[i];
        auto pass = std::find_if(passes.begin(), passes.end(),
                                 [id](const PlayerPassInfo& p) { return p.PassLvID == id; });
        LevelItem& item = *m_ItemList[i];
        item.levelId = id;
        // Id 10012, fourth of its page, gets place 4 and the number 12; a level without a pass
        // record shows 0 stars.
        item.Set(static_cast<int>(i) + 1, id - 10000, pass == passes.end() ? 0 : pass->PassLvStar,
                 LevelListRules::IsLocked(id, passMax));
    }
}

void LevelPage::OnClickItem(LevelItem& item) {
    if (item.isLock) {
        item.ShakeLock();
        return;
    }
    auto data = std::make_shared<UI::UIWindowContextData>();
    data->Set("levelId", item.levelId);
    UI::UIManager::Instance()->ShowWindow<LevelDetailWindow>(data);
    SoundHelper::OpenWindow();
}

}  // namespace Game::Screens
