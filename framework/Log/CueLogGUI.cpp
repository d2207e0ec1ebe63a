/*
 * Keeps a reference to the run log from initialisation and looks it up afresh on each GUI pass, so
 * a log that has gone or holds no errors costs one early return.
 */
#include "framework/Log/CueLogGUI.h"

#include <ctime>

#include "framework/Log/CueFileLogOutput.h"

void CueLogGUI::OnInit() {
    cueLog = CueLog::Instance();
    if (!cueLog) {
        SetEnabled(false);
        return;
    }
    style.textColor = {1.f, 0.f, 0.f, 1.f};
    style.fontSize = 20;
    style.background = false;
    Engine::UI::ImmediateGui::Attach();
}

void CueLogGUI::OnGUI(Engine::UI::Gui& gui) {
    CueLog* log = cueLog.Get();
    if (!log || log->cacheError().empty()) return;
    // Read once per pass: all entries in it carry the same time, that of the drawing.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string time = CueFileLogOutput::TimeText(local);
    for (const CueLog::LogData& entry : log->cacheError()) {
        gui.Label(CueFileLogOutput::FrameLine(), style);
        gui.Label(time + "\t" + entry.Log + "\n", style);
        gui.Label(entry.Track, style);
        gui.Label(CueFileLogOutput::FrameLine(), style);
    }
}
