#pragma once
// BuyCoinWindow: the coin shop: six coin packs for real money and the free-coin video button, with the
// coin balance in the corner. A pack's click starts its purchase; the coins arrive later, when the
// store reports success, through the player listener. Shown and hidden at once, on the top layer over a
// black mask; one instance, kept hidden between shows.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/Core/BaseWindow.h"

namespace Game::Screens {

class CoinBar;
class CoinGoodsItem;
class FreeCoinButton;

class BuyCoinWindow final : public UI::BaseWindow {
public:
    static constexpr const char* kResPath = "UI/Prefabs/Panel_BuyCoin";
    static constexpr int kPackCount = 6;
    static constexpr int kPurchaseFailedWord = 67;

    /// Item 0 to 5 buys "cuesportsplay_product6" down to "cuesportsplay_product1"; others nothing ("").
    static std::string GoodsItemIndex_To_GoodsID(int index);
    const std::vector<CoinGoodsItem*>& goodsList() const { return m_GoodsList; }

    void OnBuyClick(CoinGoodsItem& item);

    /// The message box of a purchase that could not be made (word 67, OK only).
    static void ShowPurchaseFailed();

protected:
    void OnInitProperty(UI::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UI::ShowData& data) override;
    void OnClickCollider(Engine::SceneObject& go) override;

private:
    void CheckFreeCoinEnable();
    void FillItemData();

    Engine::Ref<CoinBar> m_CoinBar;
    Engine::Ref<FreeCoinButton> m_FreeCoinButton;
    std::vector<CoinGoodsItem*> m_GoodsList;  ///< components of the window's own children
};

}  // namespace Game::Screens
