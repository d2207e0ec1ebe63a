/*
 * Runs an aiming lesson: it lays a line from the cue ball, compares the cue with it frame by frame
 * and finishes the step on a match. InitIndicateLine sets the target direction and arms the test;
 * OnCheckUpdate then drives CheckMatch and FinishMatched. The cue is turned in world space but
 * matched in screen space, so both forms of the direction must come from the same InitIndicateLine
 * call.
 */
#include "guide/AimGuides.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"
#include "table/BallType.h"

namespace Game::UI::Guide {

bool AimLineGuide::AimMatches(glm::vec3 cueScreenDir, glm::vec3 lineScreenDir) {
    const float cueLength = glm::length(cueScreenDir);
    const float lineLength = glm::length(lineScreenDir);
    // Written as negations so that a NaN length is refused as well.
    if (!(cueLength > 0.f) || !(lineLength > 0.f)) return false;
    const float dot = glm::dot(cueScreenDir / cueLength, lineScreenDir / lineLength);
    // A cosine within 0.0001 of 1 allows about 0.8 degrees either way; a cue pointing backwards
    // gives -1 and fails.
    return std::abs(dot - 1.f) < 0.0001f;
}

glm::vec3 AimLineGuide::TurnAboutUp(glm::vec3 dir, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)) * dir;
}

void AimLineGuide::OnInit() {
    BaseGuide::OnInit();
    if (Engine::SceneObject* line = Child("line_indicate")) {
        m_IndicateLine = line;
        line->SetActive(false);
    }
}

void AimLineGuide::StartGuide() {
    Table().SetAutoLookAtBall(false);
    InitIndicateLine();
    BeginDelayShow();
}

void AimLineGuide::InitIndicateLine() {
    const Lesson l = lesson();
    IGuideTable& table = Table();
    glm::vec3 cueBall(0.f), target(0.f);
    for (const IGuideTable::Ball& ball : table.Balls()) {
        // The range test comes first, so that BallID_To_BallType is asked about ids 0 to 15 only.
        if (ball.id >= 0 && ball.id <= 15 && BallType::BallID_To_BallType(ball.id) == BallType::white) {
            cueBall = ball.position;
        } else if (ball.id == l.ballId) {
            target = ball.position;
        }
    }
    const glm::vec3 uiCueBall = table.ToUI(cueBall);
    const glm::vec3 uiTarget = table.ToUI(target);
    if (l.holeId == 0) {
        m_DestWorldDir = target - cueBall;
        m_DestUIDir = uiTarget - uiCueBall;
    } else {
        m_DestWorldDir = table.TargetBallDir(l.ballId, l.holeId);
        m_DestUIDir = table.ToUIVector(m_DestWorldDir);
    }

    if (Engine::SceneObject* line = m_IndicateLine.Get()) {
        // The length is measured in the window's own units, where the line's width lives.
        const Engine::Transform& window = gameObject()->transform();
        const float length =
            glm::length(window.InverseTransformPoint(uiCueBall) - window.InverseTransformPoint(uiTarget));
        line->SetActive(true);
        line->transform().SetPosition(uiCueBall);
        // A line to the right gets angle 0, one straight up 90 degrees. In a pocket lesson the
        // angle follows the shot, while the length still comes from the distance to the ball.
        const float angle = std::atan2(m_DestUIDir.y, m_DestUIDir.x);
        line->transform().SetRotation(glm::angleAxis(angle, glm::vec3(0.f, 0.f, 1.f)));
        if (auto* widget = line->GetComponent<Engine::UI::UIWidget>())
            widget->SetWidth(static_cast<int>(std::floor(length)));
    }
    if (l.turnCue) table.SetCueForward(TurnAboutUp(m_DestWorldDir, kInitialTurnDegrees));
    m_StarCheckMatch = true;
}

bool AimLineGuide::CheckMatch() {
    IGuideTable& table = Table();
    const auto cue = table.Cue();
    glm::vec3 screenDir(0.f);
    if (cue) screenDir = table.ToUI(cue->first + cue->second) - table.ToUI(cue->first);
    if (glm::length(screenDir) == 0.f || glm::length(m_DestUIDir) == 0.f) {
        // This test runs again each frame while unmatched, so the warning is given once per
        // window.
        if (!m_LoggedZero) {
            m_LoggedZero = true;
            Engine::Log::Warning("Guide" + std::to_string(GuideId()) +
                                 ": no cue or no line on the screen; the aim cannot be checked");
        }
        return false;
    }
    if (!AimMatches(screenDir, m_DestUIDir)) return false;
    // A match may still be a fraction of a degree off, so the cue is laid exactly on the line
    // before the player loses control of it.
    if (lesson().turnCue) {
        table.SetCueForward(m_DestWorldDir);
        table.SetCueControlEnabel(false);
    }
    return true;
}

void AimLineGuide::OnCheckUpdate() {
    if (m_IsMatched || !m_StarCheckMatch) return;
    IGuideTable& table = Table();
    if (m_HoldingOnLine) {
        // Matched under a dragging finger: the next step would give touch aiming back while the finger
        // still drags, so the cue stays laid on the line until the finger is lifted.
        table.SetCueForward(m_DestWorldDir);
        if (table.FingerDown()) return;
        FinishMatched();
        return;
    }
    if (!table.CueShown()) {
        // A stroke taken off the line: the line would still start where the cue ball stood.
        if (Engine::SceneObject* line = m_IndicateLine.Get()) line->SetActive(false);
        m_LineStale = true;
        return;
    }
    if (m_LineStale) {
        // The next round: the lesson again, from where the cue ball lies now.
        m_LineStale = false;
        // This may turn the cue off the line again, so the match is not tested until the next
        // frame.
        InitIndicateLine();
        return;
    }
    if (!CheckMatch()) return;
    if (lesson().turnCue && table.FingerDown()) {
        m_HoldingOnLine = true;
        return;
    }
    FinishMatched();
}

void AimLineGuide::FinishMatched() {
    // Read before Finish, whose callback may start the next step and give up this window. When the
    // flag is false, auto-look goes on after that step's StartGuide and so overrides what it set.
    const bool autoLookFirst = lesson().autoLookFirst;
    if (autoLookFirst) Table().SetAutoLookAtBall(true);
    m_IsMatched = true;
    Finish();
    if (!autoLookFirst) Table().SetAutoLookAtBall(true);
}

}  // namespace Game::UI::Guide
