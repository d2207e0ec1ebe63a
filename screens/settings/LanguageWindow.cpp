/*
 * Builds one row per language and keeps the mark on the current one. OnInit builds the rows
 * through LoadData; OnBeforeShow only refreshes the marks. A tap runs from the row's onClick to
 * OnItemClick, which asks LocalizationManager for the change and moves the mark if that succeeds.
 */
#include "screens/settings/LanguageWindow.h"

#include <algorithm>
#include <string>

#include "data/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Template.h"
#include "engine/platform/TemplateRegistry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "framework/Localization/LocalizationManager.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/settings/LanguageItem.h"

namespace Game::Screens {

namespace {

constexpr const char* kScrollView = "bg/ScrollBg/ScrollView";
constexpr const char* kHolder = "bg/ScrollBg/ScrollView/Items";

}  // namespace

void LanguageWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void LanguageWindow::OnInit() {
    LoadData();
}

// The order matters: old rows go first, FillItemsData needs the rows that CreateItems made, and
// the layout comes last, when the rows are in place.
void LanguageWindow::LoadData() {
    std::vector<int> ids;
    for (const auto& [code, name] : DataMgr::Instance()->GameWordInfo().GetAllLanguageMsg())
        ids.push_back(code);
    // Ascending codes fix the row order, whatever order the word tables list the languages in.
    std::sort(ids.begin(), ids.end());
    ClearAllItems();
    CreateItems(ids);
    FillItemsData(ids);
    RepositionItems();
}

void LanguageWindow::ClearAllItems() {
    for (LanguageItem* item : m_ItemList) {
        Engine::SceneObject& go = item->sceneObject();
        // Detached before Destroy, so that the old rows are no longer under the holder when new
        // ones are added and laid out.
        go.SetParent(nullptr);
        go.engine().Destroy(&go);
    }
    m_ItemList.clear();
}

void LanguageWindow::CreateItems(const std::vector<int>& languageIds) {
    Engine::SceneObject* holder = gameObject()->FindChild(kHolder);
    auto prefab = Engine::TemplateRegistry::Find(kItemPath);
    // Without the holder or the template the list stays empty, and the later loops over m_ItemList
    // do nothing.
    if (!holder || !prefab) return;
    for (size_t i = 0; i < languageIds.size(); ++i) {
        Engine::SceneObject& go = Engine::Instantiate(*prefab, holder);
        go.SetName("item_" + std::to_string(i));
        go.SetActive(true);
        auto& item = go.AddComponent<LanguageItem>();
        // The raw this relies on the rows being children of this window.
        item.onClick = [this](LanguageItem& clicked) { OnItemClick(clicked); };
        m_ItemList.push_back(&item);
    }
}

void LanguageWindow::FillItemsData(const std::vector<int>& languageIds) {
    const WordInfo& words = DataMgr::Instance()->GameWordInfo();
    const int current = DataMgr::Instance()->GamePlayerInfo().GameLanguage();
    // Rows and codes are paired by index. Both bounds are checked because CreateItems may have
    // made no rows.
    for (size_t i = 0; i < m_ItemList.size() && i < languageIds.size(); ++i) {
        const int code = languageIds[i];
        std::string name;
        for (const auto& [c, n] : words.GetAllLanguageMsg())
            if (c == code) name = n;
        LanguageItem* item = m_ItemList[i];
        item->id = code;
        // The code in decimal is also the flag's sprite name. The last row gets no separator: of
        // three languages, rows 0 and 1 have one and row 2 has none.
        item->SetInfo(std::to_string(code), name, i + 1 < languageIds.size());
        item->SetState(code == current);
    }
}

void LanguageWindow::RepositionItems() {
    if (auto* scroll = Widgets::At<Engine::UI::UIScrollView>(gameObject(), kScrollView))
        scroll->ResetPosition();
    if (auto* grid = Widgets::At<Engine::UI::UIGrid>(gameObject(), kHolder)) grid->Reposition();
}

void LanguageWindow::OnBeforeShow(const UI::ShowData&) {
    ShowSelectedLanguage();
}

void LanguageWindow::ShowSelectedLanguage() {
    const int current = DataMgr::Instance()->GamePlayerInfo().GameLanguage();
    for (LanguageItem* item : m_ItemList) item->SetState(item->id == current);
}

// When ChangeLanguage returns false the marks stay as they are.
void LanguageWindow::OnItemClick(LanguageItem& item) {
    if (LocalizationManager::Instance()->ChangeLanguage(item.id)) ShowSelectedLanguage();
}

void LanguageWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() == "btn_close") Hide(true);
}

}  // namespace Game::Screens
