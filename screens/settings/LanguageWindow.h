#pragma once
// LanguageWindow: the languages of the word tables, one LanguageItem each (flag, name, the current one
// marked), in a scroll view. A tap on another language switches to it, which rewrites every localised
// label. The list is built once per window object. Top layer over a black mask; no animation.
#include <vector>

#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class LanguageItem;

class LanguageWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_Language";
    /// The template of one row, instantiated once per language under the scroll view's holder.
    static constexpr const char* kItemPath = "UI/Prefabs/Props/LanguageItem";

    const std::vector<LanguageItem*>& items() const { return m_ItemList; }
    void OnItemClick(LanguageItem& item);
    /// Each item's mark shows exactly when it is the current language.
    void ShowSelectedLanguage();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void LoadData();
    void ClearAllItems();
    void CreateItems(const std::vector<int>& languageIds);
    void FillItemsData(const std::vector<int>& languageIds);
    void RepositionItems();

    std::vector<LanguageItem*> m_ItemList;  ///< components of the window's own children
};

}  // namespace Game::Screens
