/*
 * One entry of the level list: it shows number, stars and lock, and passes clicks to its owner
 * through onClickItem. Awake wires the clicks, Set may be called again to show another level, and
 * ShakeLock plays the lock's animation. Click does not test isLock, so the handler must decide
 * what a locked level does.
 */
#include "screens/lobby/LevelItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenShakeRotation.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "screens/lobby/LevelListRules.h"
#include "screens/lobby/LobbyWidgets.h"
#include "ui/Util/UIHelper.h"

namespace Game::Screens {

void LevelItem::Awake() {
    Engine::UI::UIEventListener::Get(sceneObject()).onClick.Set([this](Engine::SceneObject&) { Click(); });
    // The mask has its own listener, so a click that lands on it instead of the item is reported
    // as well.
    if (Engine::SceneObject* mask = sceneObject().FindChild("mask_lock"))
        Engine::UI::UIEventListener::Get(*mask).onClick.Set([this](Engine::SceneObject&) { Click(); });
}

void LevelItem::Start() {
    UI::UIHelper::AddDragScrollViewIfNeed(&sceneObject(), true);
}

void LevelItem::Click() {
    if (onClickItem) onClickItem(*this);
}

// `itemIndex` selects the ball sprite, while `levelIndex` is the number printed on it.
void LevelItem::Set(int itemIndex, int levelIndex, int starsCount, bool lock) {
    Engine::SceneObject& root = sceneObject();
    LobbyWidgets::SetText(&root, "sp_ball/title", std::to_string(levelIndex));
    if (Engine::SceneObject* ball = root.FindChild("sp_ball"))
        if (auto* s = ball->GetComponent<Engine::UI::UISprite>())
            s->SetSpriteName(LevelListRules::BallSprite(itemIndex));
    if (Engine::SceneObject* stars = root.FindChild("stars")) {
        int k = 0;
        // Children light up in order: with starsCount 2 the first two are active and the rest are
        // off.
        for (Engine::SceneObject* star : stars->children()) star->SetActive(k++ < starsCount);
        stars->SetActive(!lock);
    }
    isLock = lock;
    LobbyWidgets::SetActive(&root, "stars_bg", !lock);
    LobbyWidgets::SetActive(&root, "mask_lock", lock);
    LobbyWidgets::SetActive(&root, "mask_lock/sp_lock", lock);
}

void LevelItem::ShakeLock() {
    Engine::SceneObject* icon = sceneObject().FindChild("mask_lock/sp_lock");
    if (!icon) return;
    auto& shake = Engine::UI::TweenShakeRotation::Begin(*icon, 0.2f, {0.f, 0.f, 30.f}, 30, 45.f);
    Engine::Ref<Engine::SceneObject> ref(icon);
    shake.onFinished = [ref](Engine::UI::TweenResult) {
        // Sets the identity rotation (glm takes w first), so the icon ends upright. The Ref covers
        // an icon destroyed during the shake.
        if (ref) ref->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    };
}

}  // namespace Game::Screens
