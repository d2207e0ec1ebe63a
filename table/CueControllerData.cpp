/*
 * Maps a strength to a sound slot and hands out one reused view of the live table.
 */
#include "table/CueControllerData.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Game {

int CueControllerData::SoundIndex(float strength) {
    const int i = static_cast<int>(strength * 6.f);
    // Strength 0.5 gives 3, so index 2; anything under a third gives 0.
    return std::clamp(i, 1, 6) - 1;
}

GameRuntimeInfo* CueControllerData::GameRuntime() {
    if (!m_Runtime) m_Runtime = std::make_unique<GameRuntimeInfo>();
    m_Runtime->CueTransform = cuePivot ? &cuePivot->transform() : nullptr;
    // Points at the list itself, so later changes show without another call.
    m_Runtime->bc = &ballControllers;
    return m_Runtime.get();
}

}  // namespace Game
