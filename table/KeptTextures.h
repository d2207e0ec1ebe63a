#pragma once
// Procedural textures drawn once per process and shared by every table after the first: keyed by what
// each is drawn from, kept until the process ends. Any thread: the store of each key type is locked.
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/gfx/Texture.h"

namespace Game {

/// The texture kept for `key`, drawn by `draw` on the first ask.
template <class Key>
std::shared_ptr<Engine::Texture> KeptTexture(const Key& key,
                                             const std::function<std::shared_ptr<Engine::Texture>()>& draw) {
    static std::mutex s_Lock;
    static std::map<Key, std::shared_ptr<Engine::Texture>> s_Drawn;
    std::lock_guard<std::mutex> lock(s_Lock);
    auto& texture = s_Drawn[key];
    if (!texture) texture = draw();
    return texture;
}

}  // namespace Game
