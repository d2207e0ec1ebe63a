#pragma once
// One-call effects for windows: buttons, windows, pages and combos. Each plays a 2D effect at volume 1.
#include "framework/Sound/SoundDefine.h"
#include "framework/Sound/SoundManager.h"

namespace Game {

class SoundHelper {
public:
    static void NormalButton() { Play(SoundDefine::NormalButton); }
    static void OkButton() { Play(SoundDefine::OkButton); }
    static void CancelButton() { Play(SoundDefine::CancelButton); }
    static void OpenWindow() { Play(SoundDefine::OpenWindow); }
    static void CloseWindow() { Play(SoundDefine::CloseWindow); }
    static void SwitchPage() { Play(SoundDefine::SwitchPage); }
    /// 2: "Clap"; 3: "Clap_1"; 4 or more: "Clap_2"; below 2 nothing.
    static void Combo(int combo) {
        if (combo < 2) return;
        Play(combo == 2 ? SoundDefine::Clap : combo == 3 ? SoundDefine::Clap_1 : SoundDefine::Clap_2);
    }

private:
    static void Play(const char* clipName) {
        if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound2D(clipName, 1.f);
    }
};

}  // namespace Game
