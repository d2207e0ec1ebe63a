/*
 * Shows the coin packs and sends a tapped one to the buy service. OnInit collects the children of
 * GoodsItems in order, and a pack's position there is its key: FillItemData picks the table row by
 * it, and GoodsItemIndex_To_GoodsID the product id. A purchase that cannot be started ends in
 * ShowPurchaseFailed.
 */
#include "screens/shops/BuyCoinWindow.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/Sound/SoundHelper.h"
#include "screens/common/CoinBar.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/shops/CoinGoodsItem.h"
#include "screens/shops/FreeCoinButton.h"
#include "ui/Generic/MessageBox.h"

namespace Game::Screens {

// The numbers run against the index: index 0 gets the suffix kPackCount, and index kPackCount - 1
// gets 1. An index out of range gives an empty id, which OnBuyClick treats as a failed purchase.
std::string BuyCoinWindow::GoodsItemIndex_To_GoodsID(int index) {
    if (index < 0 || index >= kPackCount) return {};
    return "cuesportsplay_product" + std::to_string(kPackCount - index);
}

void BuyCoinWindow::ShowPurchaseFailed() {
    auto box = std::make_shared<UI::MessageBoxContent>();
    box->contentWord = kPurchaseFailedWord;
    box->onOkClick = [] {};
    UI::MessageBox::Show(box, true);
}

void BuyCoinWindow::OnInitProperty(UI::UIWindowProperty& property) {
    property.windowType = UI::UIWindowType::Top2;
    property.bgMaskMode = UI::UIWindowBgMaskMode::Black;
}

void BuyCoinWindow::OnInit() {
    Engine::SceneObject* go = gameObject();
    m_CoinBar = Widgets::At<CoinBar>(go, "Anchor_TopRight/CoinBar");
    m_FreeCoinButton = Widgets::At<FreeCoinButton>(go, "Anchor_TopLeft/btn_freecoins");
    Engine::SceneObject* goods = go->FindChild("GoodsItems");
    if (!goods) return;
    // Reordering these children changes which price row and product id each one gets.
    for (Engine::SceneObject* child : goods->children()) {
        auto& item = child->AddComponent<CoinGoodsItem>();
        item.onBuyClick = [this](CoinGoodsItem& clicked) { OnBuyClick(clicked); };
        m_GoodsList.push_back(&item);
    }
}

void BuyCoinWindow::OnBeforeShow(const UI::ShowData&) {
    if (m_CoinBar) m_CoinBar->Refresh();
    CheckFreeCoinEnable();
    FillItemData();
}

void BuyCoinWindow::CheckFreeCoinEnable() {
    if (m_FreeCoinButton) m_FreeCoinButton->CheckState();
}

void BuyCoinWindow::FillItemData() {
    const PlayerInfo& player = DataMgr::Instance()->GamePlayerInfo();
    // Children beyond kPackCount are left unfilled, and fewer children than packs are accepted.
    const int count = std::min<int>(static_cast<int>(m_GoodsList.size()), kPackCount);
    for (int i = 0; i < count; ++i) {
        // Table rows count from 1, so item 0 reads row 1.
        const std::vector<float>& row = player.PlayerIapjb(i + 1);
        // Four columns are read below; a shorter row leaves its item as it was.
        if (row.size() < 4) continue;
        const auto flag = i == 0   ? CoinGoodsItem::FlagType::BestDeal
                          : i == 1 ? CoinGoodsItem::FlagType::Popular
                                   : CoinGoodsItem::FlagType::None;
        // The columns are not passed in table order: 0 and 2 come first, cut to whole numbers (2.9
        // becomes 2), then 1 and 3 uncut.
        m_GoodsList[i]->SetInfo(static_cast<int>(row[0]), static_cast<int>(row[2]), row[1], row[3], flag);
    }
}

void BuyCoinWindow::OnBuyClick(CoinGoodsItem& item) {
    SoundHelper::NormalButton();
    const auto it = std::find(m_GoodsList.begin(), m_GoodsList.end(), &item);
    const int index = static_cast<int>(it - m_GoodsList.begin());
    Engine::Log::Info("click buy: " + std::to_string(index));
    const std::string id = GoodsItemIndex_To_GoodsID(index);
    const auto& buy = ScreenServices::Get().buy;
    // The tests run left to right, so buy is called only with a non-empty id and when it is set. A
    // true result shows nothing here.
    if (id.empty() || !buy || !buy(id)) ShowPurchaseFailed();
}

void BuyCoinWindow::OnClickCollider(Engine::SceneObject& go) {
    if (go.name() != "btn_back") return;
    SoundHelper::CloseWindow();
    Hide(false);
}

}  // namespace Game::Screens
