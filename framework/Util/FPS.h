#pragma once
// Frame-rate counter over real time, shown at the top right of the screen in the immediate-mode GUI
// pass. Scene authors place it; no code creates it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/ImmediateGui.h"

namespace Game {

class FPS : public Engine::Component, public Engine::UI::IGuiDrawer {
public:
    FPS();

    /// Seconds of real time per measurement.
    float timeInterval = 0.5f;

    /// Before the first frame: remembers the real time.
    void Start() override;
    /// Every frame: measures the real time since the previous frame.
    void Update() override;
    /// Counts one frame of `realDeltaTime` seconds; every `timeInterval` the rate is updated.
    void UpdateFPS(float realDeltaTime);

    float fps() const { return m_Fps; }
    /// "FPS: " and the rate with one decimal.
    std::string Text() const;

    void Awake() override;
    /// Text() in white, 20 pixels, no background, in the 100 x 50 rectangle at the top right corner.
    void OnGUI(Engine::UI::Gui& gui) override;

private:
    float m_FpsTimer = 0.f;
    int m_FramesCount = 0;
    float m_Fps = 0.f;
    float m_RealDeltaTime = 0.f;
    float m_LastRealTimeSinceStartup = 0.f;
    Engine::UI::GuiStyle m_GuiStyle;  ///< white, 20 pixels, no background
};

}  // namespace Game
