#pragma once
// Templates: what an editor would keep as a saved object tree, built in code. A template is registered
// under a resource path ("UI/Prefabs/Panel_Lobby") with a builder; Instantiate makes a fresh tree.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/platform/Asset.h"

namespace Engine {

/// Fills the root of a new instance: children, components, transforms. The root arrives named
/// "<template name>(Clone)"; the tree is inactive while it is built, so Awake and OnEnable run once the
/// whole tree exists (a builder may deactivate any object, the root included, to keep it inactive).
using TemplateBuilder = std::function<void(SceneObject& root)>;

class Template final : public Asset {
public:
    Template(std::string path, TemplateBuilder builder);
    const std::string& path() const { return m_Path; }
    const TemplateBuilder& builder() const { return m_Builder; }

private:
    std::string m_Path;
    TemplateBuilder m_Builder;
};

/// Builds an instance of the template under `parent` (local pose of the builder kept), in parent's engine
/// or the current one, and returns its root, named "<template name>(Clone)".
SceneObject& Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& tmpl, Engine& engine, SceneObject* parent = nullptr);

}  // namespace Engine
