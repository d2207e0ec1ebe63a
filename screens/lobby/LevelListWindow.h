#pragma once
// LevelListWindow: the arcade levels, eight to a page, one page at a time in a paged wrap list: the
// page's title and stars, arrows to the neighbouring pages (a locked arrow on the last), jumps to the
// page of the newest playable level, swipes, and two offers when shown: continue an unfinished level
// (when the show data ask) and, once per installation, rate the game. Normal layer, no mask.
#include <vector>

#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class LevelListWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_LevelList";
    static constexpr float kPageWidth = 1500.f;  ///< design units between two pages

    int currentPage() const { return m_CurrentPageIndex; }
    int pageCount() const { return static_cast<int>(m_LevelIdsOnPages.size()); }
    /// Moves to a page (springing when `tween`) and refreshes the labels and arrows; false, nothing
    /// changed, for an index outside the pages.
    bool ShowPage(int pageIndex, bool tween);
    int GetPlayerMaxPageIndex() const;

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnShow(const UI::ShowData& data) override;
    void OnAfterShow(const UI::ShowData& data) override;
    void OnResetWindow() override;
    void OnClickCollider(Engine::SceneObject& go) override;
    void OnAndroidBackDown() override;

private:
    void ClearAllItems();
    void CreateItemsData();
    void RepositionItems();
    void ShowPageData();
    void CheckPageBtn(int current);
    void CheckContinueLevel();
    void CheckCommontRemind();
    void OnFillItemData(Engine::SceneObject& item, int index);
    void OnLevelScrollViewDragFinished();
    void OnPageDoCenter(Engine::SceneObject* centerObject);

    std::vector<int> m_LevelIds;
    std::vector<std::vector<int>> m_LevelIdsOnPages;
    int m_CurrentPageIndex = 0;
    Engine::Ref<Engine::SceneObject> m_CurrentCenterObject;
};

}  // namespace Game::Screens
