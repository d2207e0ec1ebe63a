/*
 * Fills the icon grid from the MoreGames holder and turns clicks on its objects into game indexes.
 * The position in allIconObj selects the game when filling, whereas a click takes the index from
 * the digits in the object's name, so the two must agree in the scene.
 */
#include "services/MoreGames/UISdkMoreGame.h"

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "services/MoreGames/MoreGames.h"

void UISdkMoreGame::Start() {
    FillGrid();
}

void UISdkMoreGame::FillGrid() {
    MoreGames* games = MoreGames::Instance();
    for (size_t i = 0; i < allIconObj.size(); ++i) {
        Engine::SceneObject* entry = allIconObj[i].Get();
        if (!entry) continue;
        const int idx = static_cast<int>(i);
        // MoreGames::Awake sets count, so the grid must be filled after it; earlier, count is
        // still 0 and all entries would be hidden.
        if (!games || idx >= MoreGames::count) {
            entry->SetActive(false);
            continue;
        }
        if (Engine::SceneObject* icon = entry->FindChild("Icon"))
            if (auto* texture = icon->GetComponent<Engine::UI::UITexture>())
                texture->SetTexture(games->GetNormalIconTexture(idx));
        if (Engine::SceneObject* title = entry->FindChild("Title"))
            if (auto* label = title->GetComponent<Engine::UI::UILabel>())
                label->SetText(games->GetMoreGameTitle(idx));
        if (Engine::SceneObject* des = entry->FindChild("Des"))
            if (auto* label = des->GetComponent<Engine::UI::UILabel>())
                label->SetText(games->GetMoreGameDes(idx));
    }
}

std::optional<int> UISdkMoreGame::IndexFromName(std::string_view name, size_t from) {
    // With from = 4, "Icon12" gives 12 and "Icon" gives nothing. The test also keeps substr from
    // throwing on a shorter name.
    if (name.size() <= from) return std::nullopt;
    return Game::Json::ParseInt32(name.substr(from));
}

void UISdkMoreGame::ClickIconURL(Engine::SceneObject* clicked) {
    OpenNamedGame(clicked, 4);
}

void UISdkMoreGame::ClickBannerURL(Engine::SceneObject* clicked) {
    OpenNamedGame(clicked, 6);
}

void UISdkMoreGame::OpenNamedGame(Engine::SceneObject* clicked, size_t digitsFrom) {
    const std::optional<int> idx = clicked ? IndexFromName(clicked->name(), digitsFrom) : std::nullopt;
    MoreGames* games = MoreGames::Instance();
    if (!idx || !games) {
        Engine::Log::Warning("UISdkMoreGame : the clicked object names no promoted game");
        return;
    }
    // The range is not checked here, because ClickUrl refuses an index outside the list.
    games->ClickUrl(*idx);
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
}
