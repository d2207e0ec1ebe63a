/*
 * Fills one coin pack's labels and flags and passes a click on its buy button to whoever set
 * onBuyClick; the item itself starts no purchase.
 */
#include "screens/shops/CoinGoodsItem.h"

#include <cstdio>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "screens/common/ScreenWidgets.h"
#include "ui/Text/UITextTools.h"

namespace Game::Screens {

void CoinGoodsItem::Awake() {
    Engine::SceneObject* buy = sceneObject().FindChild("btn_buy");
    // An item without a buy button still shows its data but reports no clicks.
    if (!buy) return;
    Engine::Ref<CoinGoodsItem> self(this);
    Engine::UI::UIEventListener::Get(*buy).onClick.Add([self](Engine::SceneObject&) {
        if (self) self->OnBtnBuyClick();
    });
}

void CoinGoodsItem::SetInfo(int srcCoin, int destCoin, float freePercent, float price, FlagType flag) {
    using Widgets::LabelAt;
    Engine::SceneObject* go = &sceneObject();
    if (auto* src = LabelAt(go, "label_src_coin")) src->SetText(std::to_string(srcCoin));
    if (auto* dest = LabelAt(go, "dest_coin_count/label_dest_coin_count"))
        dest->SetText(
            UI::UITextTools::AddColorSymbol(std::to_string(destCoin), Engine::UI::Color(0, 1, 0, 1)));
    // freePercent is a fraction: 0.2 becomes 20 and prints as "+20%", 0.125 as "+12.5%", since %g
    // drops trailing zeros.
    char percent[32];
    std::snprintf(percent, sizeof percent, "+%g%%", static_cast<double>(freePercent * 100.f));
    Widgets::SetWord(LabelAt(go, "bg_free_percent/label_free_percent"), kBonusWord, percent);
    if (auto* label = LabelAt(go, "label_price")) label->SetText(Widgets::Price(price));
    Widgets::SetActiveAt(go, "Flags/flag_best", flag == FlagType::BestDeal);
    Widgets::SetActiveAt(go, "Flags/flag_popular", flag == FlagType::Popular);
    // The frame goes with either flag, while the two flags exclude each other.
    Widgets::SetActiveAt(go, "border", flag != FlagType::None);
}

void CoinGoodsItem::OnBtnBuyClick() {
    if (onBuyClick) onBuyClick(*this);
}

}  // namespace Game::Screens
