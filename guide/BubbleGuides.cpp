/*
 * Points speech bubbles at a ball, the award pocket or the undo button and prepares the table for
 * the lesson. DelayShow does the showing one frame after the start; where OnAnyPress is overridden
 * here, a lifted finger ends the step and gives back what it had switched off.
 */
#include "guide/BubbleGuides.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "screens/play/GamePlayWindowBase.h"

namespace Game::UI::Guide {

std::optional<float> BubbleGuide::LessonYawDegrees() {
    DataMgr* data = DataMgr::Instance();
    const std::optional<std::string> text = data ? data->GameGlobalInfo().GetGlobalMsgByID(1) : std::nullopt;
    if (text) {
        char* end = nullptr;
        const float degrees = std::strtof(text->c_str(), &end);
        // The number must use up the whole text: "12.5" is accepted, while "12.5x", an empty text
        // and "inf" are refused.
        if (end != text->c_str() && *end == '\0' && std::isfinite(degrees)) return degrees;
    }
    Engine::Log::Error("Guide20015: global constant 1 (the lesson's cue yaw) is missing or no number");
    return std::nullopt;
}

glm::vec3 BubbleGuide::BallOnScreen(int ballId) const {
    glm::vec3 world(0.f);
    for (const IGuideTable::Ball& ball : Table().Balls()) {
        if (ball.id == ballId) {
            world = ball.position;
            break;
        }
    }
    // If no ball has this id, the world origin is projected instead.
    return Table().ToUI(world);
}

void Guide20006::StartGuide() {
    Table().SetAutoLookAtBall(false);
    BeginDelayShow();
}

void Guide20006::OnAnyPress() {
    Table().SetAutoLookAtBall(true);
    Finish();
}

void Guide20015::DelayShow() {
    ShowBubble(ArrowDir::Left, BallOnScreen(8));
    if (const std::optional<float> yaw = LessonYawDegrees()) Table().SetCueYaw(*yaw);
    Table().SetCueControlEnabel(false);
}

void Guide20015::OnAnyPress() {
    // Control comes back after Finish, so it overrides what a step started inside that call has
    // set.
    Finish();
    Table().SetCueControlEnabel(true);
}

void Guide20020::DelayShow() {
    // Without an award pocket the bubble is not shown and stays parked off screen.
    if (const std::optional<glm::vec3> hole = Table().AwardHole())
        ShowBubble(ArrowDir::Up, Table().ToUI(*hole));
}

void Guide20025::DelayShow() {
    Screens::GamePlayWindowBase* hud = Table().PlayHud(false);
    Engine::SceneObject* undo = hud && hud->gameObject()
                                    ? hud->gameObject()->FindChild("Anchor_TopLeft/btn_back_to_LastRount")
                                    : nullptr;
    ShowBubble(ArrowDir::Left, undo ? undo->transform().position() : glm::vec3(0.f));
    if (BubbleText* b = bubble())
        b->transform().SetLocalPosition(b->transform().localPosition() + glm::vec3(50.f, 0.f, 0.f));
}

}  // namespace Game::UI::Guide
