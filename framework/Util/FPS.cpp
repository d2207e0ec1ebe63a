/*
 * Counts frames and sums real time until an interval is full, then stores the rate that the GUI
 * pass draws until the next one. Start sets the time baseline, Update feeds each frame's
 * difference to the counter, and Awake attaches the GUI pass.
 */
#include "framework/Util/FPS.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"

namespace Game {

FPS::FPS() {
    m_GuiStyle.textColor = {1.f, 1.f, 1.f, 1.f};
    m_GuiStyle.fontSize = 20;
    m_GuiStyle.background = false;
}

void FPS::Start() {
    m_LastRealTimeSinceStartup = static_cast<float>(Engine::Time::realtimeSinceStartup());
}

void FPS::Update() {
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    m_RealDeltaTime = now - m_LastRealTimeSinceStartup;
    m_LastRealTimeSinceStartup = now;
    UpdateFPS(m_RealDeltaTime);
}

void FPS::UpdateFPS(float realDeltaTime) {
    ++m_FramesCount;
    m_FpsTimer += realDeltaTime;
    // Frames of 0.016 s first reach 0.5 s at the 32nd, which gives 32 / 0.5 = 64.
    if (m_FpsTimer >= timeInterval) {
        // Divided by the nominal interval, not by the time measured: a long last frame does not lower it.
        m_Fps = static_cast<float>(m_FramesCount) / std::max(0.001f, timeInterval);
        m_FpsTimer = 0.f;
        m_FramesCount = 0;
    }
}

void FPS::Awake() {
    Engine::UI::ImmediateGui::Attach();
}

void FPS::OnGUI(Engine::UI::Gui& gui) {
    gui.Label({gui.screenSize().x - 100.f, 0.f, 100.f, 50.f}, Text(), m_GuiStyle);
}

std::string FPS::Text() const {
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.1f", m_Fps);
    return text;
}

}  // namespace Game
