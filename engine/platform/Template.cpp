#include "engine/platform/Template.h"

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"

namespace Engine {

Template::Template(std::string path, TemplateBuilder builder)
    : m_Path(std::move(path)), m_Builder(std::move(builder)) {
    auto slash = m_Path.find_last_of('/');
    SetName(slash == std::string::npos ? m_Path : m_Path.substr(slash + 1));
}

SceneObject& Instantiate(const Template& tmpl, SceneObject* parent) {
    return Instantiate(tmpl, parent ? parent->engine() : Engine::Current(), parent);
}

SceneObject& Instantiate(const Template& tmpl, Engine& engine, SceneObject* parent) {
    // Build under an inactive holder so that no component wakes before the whole tree exists; moving the
    // root out of the holder then wakes and enables the tree in one pass, as loading a saved tree would.
    SceneObject& holder = engine.CreateObject("[TemplateBuild]");
    holder.SetActive(false);
    SceneObject& root = engine.CreateObject(tmpl.name() + "(Clone)", &holder);
    if (tmpl.builder()) Engine::Guard("Template builder", [&] { tmpl.builder()(root); });
    root.SetParent(parent, /*worldPositionStays=*/false);
    engine.DestroyImmediate(&holder);
    return root;
}

}  // namespace Engine
