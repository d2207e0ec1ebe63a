#pragma once
// Base of loaded assets (text, clips, textures, atlases, templates). Assets are shared: whoever holds
// one keeps a std::shared_ptr; liveness (IsAlive) lets caches notice an asset that was destroyed.
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Asset : public Object {
public:
    /// The asset's name: the file stem for file assets ("Hit_1 #1"), the last path segment for templates.
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Marks the asset destroyed: presence tests answer "gone" from now on; holders still own the memory.
    void Destroy() { MarkDead(); }

private:
    std::string m_Name;
};

}  // namespace Engine
