/*
 * Hits arrive in the collision callback, which filters them by exact layer name before the clip is
 * played.
 */
#include "table/WallChecker.h"

#include "engine/physics/Collision.h"
#include "framework/Sound/SoundManager.h"

namespace Game {

void WallChecker::onPlaySound() {
    if (clip.empty()) return;
    // With a null manager the hit just stays silent.
    if (SoundManager* sound = SoundManager::InstanceNotAutoCreate()) sound->PlaySound2D(clip, 1.f);
}

void WallChecker::OnCollisionEnter(const Engine::Collision& collision) {
    const std::string& layer = collision.layerName();
    if (layer == "MainBall" || layer == "Ball") onPlaySound();
}

}  // namespace Game
