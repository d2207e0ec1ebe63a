#pragma once
// Process-wide table of templates by resource path. The game registers its templates at start-up;
// Resources::LoadTemplate finds them. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Template.h"

namespace Engine {

class TemplateRegistry {
public:
    /// Registers (or replaces) the template at `path`. Instances made before keep working.
    static void Register(std::string path, TemplateBuilder builder);
    static bool Unregister(std::string_view path);
    /// The template at `path`, or nullptr when none is registered.
    static std::shared_ptr<Template> Find(std::string_view path);
    static bool Contains(std::string_view path);
    static std::vector<std::string> RegisteredPaths();
    /// Empties the table (tests).
    static void Clear();
};

}  // namespace Engine
