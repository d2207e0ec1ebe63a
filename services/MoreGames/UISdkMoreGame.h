#pragma once
// UISdkMoreGame: the icon grid of the promoted games. Each entry shows a game's icon, title and
// description in its children "Icon", "Title" and "Des"; entries beyond the number of games are hidden.
// Placed in a scene by the authors; main thread.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UISdkMoreGame final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> allIconObj;

    void Start() override;
    /// Fills the grid from the registered games.
    void FillGrid();
    /// An icon object "Icon<n>" opens game n.
    void ClickIconURL(Engine::SceneObject* clicked);
    /// A banner object "Banner<n>" opens game n.
    void ClickBannerURL(Engine::SceneObject* clicked);
    void OnBtnCloseClick();

    /// The number in `name` from character `from` on; nothing for a name without one.
    static std::optional<int> IndexFromName(std::string_view name, size_t from);

private:
    void OpenNamedGame(Engine::SceneObject* clicked, size_t digitsFrom);
};
