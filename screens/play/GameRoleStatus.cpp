/*
 * Fills one player card by writing to named children of its scene object. The children are looked
 * up once, by whichever comes first, waking or a setter, so a card can be filled before it wakes.
 * Later calls only write to the references kept from that lookup. A child that was not found
 * leaves its own part unwritten and does not disturb the others.
 */
#include "screens/play/GameRoleStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "screens/common/ScreenWidgets.h"

namespace Game::Screens {

void GameRoleStatus::Awake() {
    Setup();
}

void GameRoleStatus::Setup() {
    if (m_Ready) return;
    // Set before the defaults at the end, since those setters call Setup again and would otherwise
    // recurse without end.
    m_Ready = true;
    Engine::SceneObject& go = sceneObject();
    m_SP_Portrait = go.FindChild("sp_portrait/portrait");
    m_LB_Name = go.FindChild("label_playerName");
    m_SP_CurrentTurn = go.FindChild("sp_currentTurn");
    if (Engine::SceneObject* bar = go.FindChild("time_progress")) {
        m_TimeProgressBar = bar->GetComponent<Engine::UI::UIProgressBar>();
        m_TimeProgressBarForeground = bar->FindChild("fg");
    }
    // Slots follow the order of the children. A slot without "sp_ball" is still listed, so the
    // numbering of the others holds.
    if (Engine::SceneObject* slots = go.FindChild("target_balls"))
        for (Engine::SceneObject* slot : slots->children())
            m_TargetBallList.push_back({Engine::Ref<Engine::SceneObject>(slot),
                                        Engine::Ref<Engine::SceneObject>(slot->FindChild("sp_ball")), -1});
    SetTargetBalls(nullptr);
    SetCurrentTurn(false);
    SetTimeProgress(0.f);
}

void GameRoleStatus::SetRoleInfo(const std::string& headSpriteName, const std::string& playerName) {
    Setup();
    if (auto* s = m_SP_Portrait ? m_SP_Portrait->GetComponent<Engine::UI::UISprite>() : nullptr)
        s->SetSpriteName(headSpriteName);
    Widgets::SetPlainText(m_LB_Name ? m_LB_Name->GetComponent<Engine::UI::UILabel>() : nullptr, playerName);
}

void GameRoleStatus::SetRoleInfo(const std::string& headSpriteName, int nameWord) {
    // The empty name must go first: this call also writes the name label, and the word then
    // replaces it.
    SetRoleInfo(headSpriteName, std::string());
    Widgets::SetWord(m_LB_Name ? m_LB_Name->GetComponent<Engine::UI::UILabel>() : nullptr, nameWord);
}

void GameRoleStatus::SetTargetBalls(const std::vector<int>* ballIds) {
    Setup();
    for (size_t i = 0; i < m_TargetBallList.size(); ++i) {
        TargetInfo& slot = m_TargetBallList[i];
        // With four slots and ids {3, 5}, slots 0 and 1 take 3 and 5, while slots 2 and 3 get -1
        // and a hidden sprite.
        const bool filled = ballIds && i < ballIds->size();
        slot.ballId = filled ? (*ballIds)[i] : -1;
        Engine::SceneObject* sprite = slot.ballSprite.Get();
        if (!sprite) continue;
        sprite->SetActive(filled);
        // Sprites are named after the ball's number: ball 5 shows sprite "5".
        if (auto* s = filled ? sprite->GetComponent<Engine::UI::UISprite>() : nullptr)
            s->SetSpriteName(std::to_string(slot.ballId));
    }
}

void GameRoleStatus::SetCurrentTurn(bool isCurrentTurn) {
    Setup();
    m_IsCurrentTurn = isCurrentTurn;
    if (m_SP_CurrentTurn) m_SP_CurrentTurn->SetActive(isCurrentTurn);
    if (m_TimeProgressBarForeground) m_TimeProgressBarForeground->SetActive(isCurrentTurn);
}

void GameRoleStatus::SetTimeProgress(float progress) {
    Setup();
    // NaN is caught apart, because std::clamp would hand it through unchanged.
    if (m_TimeProgressBar)
        m_TimeProgressBar->SetValue(std::isnan(progress) ? 0.f : std::clamp(progress, 0.f, 1.f));
}

float GameRoleStatus::timeProgress() const {
    return m_TimeProgressBar ? m_TimeProgressBar->value() : 0.f;
}

}  // namespace Game::Screens
