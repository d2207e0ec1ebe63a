/*
 * Fills the paged level list and keeps its labels and arrows in step with the page in view.
 * Showing or resetting clears the list, reloads the level ids, resets the layout and then moves to
 * a page, in that order, since ShowPage checks its index against the loaded pages. Arrow taps and
 * finished drags go through ShowPage, while the wrap list reports a newly centred page to
 * OnPageDoCenter; both update m_CurrentPageIndex, which the title, stars and arrows follow. Page
 * contents are filled on the wrap list's request by OnFillItemData.
 */
#include "screens/lobby/LevelListWindow.h"

#include <memory>

#include "data/DataInfoManager.h"
#include "data/DataMgr.h"
#include "data/GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/DelayedAction.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/Sound/SoundHelper.h"
#include "match/GameHelper.h"
#include "match/GlobalPlayerListener.h"
#include "screens/lobby/LevelListProp.h"
#include "screens/lobby/LevelListRules.h"
#include "screens/lobby/LevelPage.h"
#include "screens/lobby/LobbyWidgets.h"
#include "ui/Core/UIManager.h"
#include "ui/Generic/MessageBox.h"
#include "ui/Generic/MessageTips.h"
#include "ui/List/ScrollWrapContent.h"
#include "ui/Util/UIHelper.h"

namespace Game::Screens {

namespace {
constexpr const char* kScrollPath = "ScrollBg/Scroll View";
constexpr const char* kPagesPath = "ScrollBg/Scroll View/Pages";
// Preference that holds the JSON list of level ids whose rating reminder has been used up.
constexpr const char* kCommentKey = "comment_remind";
}  // namespace

void LevelListWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Normal;
    property.bgMaskMode = UI::UIWindowBgMaskMode::None;
}

void LevelListWindow::OnInit() {
    Engine::SceneObject* root = gameObject();
    // Both handlers capture this window and are hung on objects below its own root; if an object
    // is missing, that input stays unconnected.
    if (Engine::SceneObject* scroll = root->FindChild(kScrollPath))
        if (auto* view = scroll->GetComponent<Engine::UI::UIScrollView>())
            view->onDragFinished.Add([this] { OnLevelScrollViewDragFinished(); });
    if (auto* list = UI::ScrollWrapContent::Get(root->FindChild(kPagesPath))) {
        list->onItemShow = [this](Engine::SceneObject& item, int index) { OnFillItemData(item, index); };
        list->centerCallback = [this](Engine::SceneObject* centred) { OnPageDoCenter(centred); };
    }
}

void LevelListWindow::OnShow(const UI::ShowData& data) {
    ClearAllItems();
    CreateItemsData();
    RepositionItems();
    // A level just won for the first time opens the list on the level after it (the next page when
    // it was the last of its page).
    int target = GlobalData::last_played_levelId;
    // Winning 10008 for the first time gives target 10009, the first id of page 1 in a list
    // without gaps; replaying an older level leaves the target on the level played.
    if (target == GlobalPlayerListener::newPassedLevelId) ++target;
    // OpenPage gives -1 when there are no pages; ShowPage refuses it and leaves the labels
    // untouched.
    ShowPage(LevelListRules::OpenPage(m_LevelIds, target), false);
    // Absent counts as no offer.
    const bool* offer = data ? data->GetAs<bool>("CheckContinueLevel") : nullptr;
    if (offer && *offer) CheckContinueLevel();
}

void LevelListWindow::OnAfterShow(const UI::ShowData&) {
    CheckCommontRemind();
}

void LevelListWindow::OnResetWindow() {
    ClearAllItems();
    CreateItemsData();
    RepositionItems();
    ShowPage(0, true);
}

void LevelListWindow::ClearAllItems() {
    if (auto* list = UI::ScrollWrapContent::Get(gameObject()->FindChild(kPagesPath))) list->RemoveAllItem();
    m_LevelIdsOnPages.clear();
    if (Engine::SceneObject* scroll = gameObject()->FindChild(kScrollPath))
        if (auto* view = scroll->GetComponent<Engine::UI::UIScrollView>()) view->ResetPosition();
}

void LevelListWindow::CreateItemsData() {
    m_LevelIds = DataInfoManager::Instance()->GetAllLevelIds();
    m_LevelIdsOnPages = LevelListRules::Pages(m_LevelIds);
    // The list's limit comes from the same pages that OnFillItemData indexes, so the two have to
    // change together.
    if (auto* list = UI::ScrollWrapContent::Get(gameObject()->FindChild(kPagesPath)))
        list->maxNum = static_cast<int>(m_LevelIdsOnPages.size());
}

void LevelListWindow::RepositionItems() {
    if (auto* list = UI::ScrollWrapContent::Get(gameObject()->FindChild(kPagesPath))) list->Reset(false);
    if (Engine::SceneObject* scroll = gameObject()->FindChild(kScrollPath))
        if (auto* view = scroll->GetComponent<Engine::UI::UIScrollView>()) view->ResetPosition();
}

bool LevelListWindow::ShowPage(int pageIndex, bool tween) {
    if (pageIndex < 0 || pageIndex >= pageCount()) return false;
    // Pages lie side by side to the right, so the content moves left: page 2 needs x = -3000.
    const glm::vec3 target(-static_cast<float>(pageIndex) * kPageWidth, 0.f, 0.f);
    if (Engine::SceneObject* scroll = gameObject()->FindChild(kScrollPath)) {
        if (tween) {
            Engine::UI::SpringPanel::Begin(*scroll, target, 20.f);
        } else {
            UI::UIHelper::SetContentPos(scroll->GetComponent<Engine::UI::UIScrollView>(), target);
        }
    }
    // Set before the two refreshes, because ShowPageData reads the member. The index already shown
    // is accepted too, which is how a weak swipe springs back to its page.
    m_CurrentPageIndex = pageIndex;
    ShowPageData();
    CheckPageBtn(pageIndex);
    return true;
}

void LevelListWindow::ShowPageData() {
    const int p = m_CurrentPageIndex;
    int sum = 0;
    if (p >= 0 && p < pageCount()) {
        // Adds up the stars won on this page: records of 3, 2 and 1 stars give "6/24". Levels
        // without a pass record add nothing, and without a data manager the sum stays 0.
        if (DataMgr* data = DataMgr::Instance())
            for (const PlayerPassInfo& pass : data->GamePlayerInfo().PlayerPassInfos())
                for (int id : m_LevelIdsOnPages[static_cast<size_t>(p)])
                    sum += pass.PassLvID == id ? pass.PassLvStar : 0;
        LobbyWidgets::SetText(gameObject(), "Anchor_TopCenter/title/stars/Label",
                              LevelListRules::StarsText(sum));
    } else {
        LobbyWidgets::SetText(gameObject(), "Anchor_TopCenter/title/stars/Label", "0/24");
    }
    LobbyWidgets::SetWord(gameObject(), "Anchor_TopCenter/title/Label", 3,
                          std::vector<std::string>{std::to_string(p + 1)});
}

void LevelListWindow::CheckPageBtn(int current) {
    const LevelListRules::Arrows a = LevelListRules::ArrowsFor(current, pageCount(), GetPlayerMaxPageIndex());
    Engine::SceneObject* root = gameObject();
    LobbyWidgets::SetActive(root, "Anchor_Left/btn_pre_page", a.previous);
    LobbyWidgets::SetActive(root, "Anchor_Right/btn_next_page", a.next);
    LobbyWidgets::SetActive(root, "Anchor_Right/next_page_lock", a.nextLocked);
    LobbyWidgets::SetActive(root, "Anchor_Right/btn_goto_newest_right", a.newestRight);
    LobbyWidgets::SetActive(root, "Anchor_Left/btn_goto_newest_left", a.newestLeft);
}

// Without a data manager the highest won level counts as 0, which NewestPage maps to page 0.
int LevelListWindow::GetPlayerMaxPageIndex() const {
    DataMgr* data = DataMgr::Instance();
    return LevelListRules::NewestPage(m_LevelIds, data ? data->GamePlayerInfo().PlayerPassLvMax() : 0);
}

void LevelListWindow::OnClickCollider(Engine::SceneObject& go) {
    const std::string& name = go.name();
    if (name == "btn_next_page") {
        SoundHelper::SwitchPage();
        // The neighbour's index needs no check here: ShowPage refuses one outside the pages.
        ShowPage(m_CurrentPageIndex + 1, true);
    } else if (name == "btn_goto_newest_right" || name == "btn_goto_newest_left") {
        SoundHelper::SwitchPage();
        ShowPage(GetPlayerMaxPageIndex(), true);
    } else if (name == "btn_pre_page") {
        SoundHelper::SwitchPage();
        ShowPage(m_CurrentPageIndex - 1, true);
    } else if (name == "next_page_lock") {
        UI::MessageTips::Show(2, std::nullopt, UI::MessageTipStyle::BottomRight, 3.f, 1.f, 1.f);
    }
}

void LevelListWindow::OnLevelScrollViewDragFinished() {
    Engine::SceneObject* scroll = gameObject()->FindChild(kScrollPath);
    auto* view = scroll ? scroll->GetComponent<Engine::UI::UIScrollView>() : nullptr;
    if (!view) return;
    switch (LevelListRules::SwipeFor(view->currentMomentum.x)) {
        case LevelListRules::Swipe::Next:
            // The leftover momentum is zeroed first so that it does not carry the view on while
            // the spring pulls it to the new page.
            view->currentMomentum = glm::vec3(0.f);
            ShowPage(m_CurrentPageIndex + 1, true);
            break;
        case LevelListRules::Swipe::Previous:
            view->currentMomentum = glm::vec3(0.f);
            ShowPage(m_CurrentPageIndex - 1, true);
            break;
        case LevelListRules::Swipe::Recentre:
            ShowPage(m_CurrentPageIndex, true);
            break;
    }
}

void LevelListWindow::OnPageDoCenter(Engine::SceneObject* centerObject) {
    if (centerObject == m_CurrentCenterObject.Get()) return;
    // Keeps the index, labels and arrows right when the list reports another page in the centre;
    // pageIndex was written by OnFillItemData.
    if (auto* page = centerObject ? centerObject->GetComponent<LevelPage>() : nullptr) {
        m_CurrentPageIndex = page->pageIndex;
        ShowPageData();
        CheckPageBtn(m_CurrentPageIndex);
    }
    m_CurrentCenterObject = centerObject;
}

void LevelListWindow::OnFillItemData(Engine::SceneObject& item, int index) {
    if (index < 0 || index >= pageCount()) return;
    if (auto* page = item.GetComponent<LevelPage>()) {
        // OnPageDoCenter reads this index back, so it has to be renewed whenever an item is filled
        // with another page.
        page->pageIndex = index;
        page->InitLevelItems(m_LevelIdsOnPages[static_cast<size_t>(index)]);
    }
}

void LevelListWindow::CheckContinueLevel() {
    LevelInfoPtr level = GameHelper::CheckContinueLevel();
    if (!LevelListRules::OffersContinue(level ? std::optional<int>(level->id) : std::nullopt)) return;
    // The callback holds the level by value and does not capture this window, so the OK handler
    // still has the level to enter when it is pressed later.
    Engine::UI::DelayedActions::Run(
        0.5f,
        [level] {
            auto box = std::make_shared<UI::MessageBoxContent>();
            box->contentWord = 1;
            box->okWord = 27;
            box->cancelWord = 26;
            box->onOkClick = [level] { GameHelper::EnterLevel(level); };
            box->onCancelClick = [] {};  // a cancel button that only closes the box; the list stays
            UI::MessageBox::Show(box, true);
        },
        false, gameObject());
}

void LevelListWindow::CheckCommontRemind() {
    std::string updated;
    if (!LevelListRules::RatingDue(GlobalData::last_passed_levelId,
                                   Engine::Preferences::GetString(kCommentKey), &updated))
        return;
    LobbyWidgets::ShowLater("CommentRemindWindow", 0.3f, gameObject());
    // Recorded as soon as the reminder is scheduled, whatever the player answers, so a later show
    // finds 10008 in the list and stays quiet.
    Engine::Preferences::SetString(kCommentKey, updated);
    Engine::Preferences::Save();
}

void LevelListWindow::OnAndroidBackDown() {
    UI::UIManager* manager = UI::UIManager::InstanceNotAutoCreate();
    // The back key takes the same way as the bar's back button; with no manager or no bar window
    // nothing happens.
    if (auto* prop = manager ? manager->GetWindow<LevelListProp>(false, false) : nullptr) prop->BackToLobby();
}

}  // namespace Game::Screens
