/*
 * Keeps templates in one process-wide map, created on first use and sorted by path. Lookups hand
 * out shared pointers, so a template that is replaced or removed lives on while a caller holds it.
 */
#include "engine/platform/TemplateRegistry.h"

#include <map>

namespace Engine {
namespace {

// The transparent comparator std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<Template>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Template>, std::less<>> table;
    return table;
}

}  // namespace

void TemplateRegistry::Register(std::string path, TemplateBuilder builder) {
    auto tmpl = std::make_shared<Template>(path, std::move(builder));
    Table()[std::move(path)] = std::move(tmpl);
}

bool TemplateRegistry::Unregister(std::string_view path) {
    auto it = Table().find(path);
    if (it == Table().end()) return false;
    Table().erase(it);
    return true;
}

// An entry whose template is no longer alive counts as absent here and in Contains, though
// RegisteredPaths still lists it.
std::shared_ptr<Template> TemplateRegistry::Find(std::string_view path) {
    auto it = Table().find(path);
    if (it == Table().end() || !it->second->IsAlive()) return nullptr;
    return it->second;
}

bool TemplateRegistry::Contains(std::string_view path) {
    return Find(path) != nullptr;
}

std::vector<std::string> TemplateRegistry::RegisteredPaths() {
    std::vector<std::string> out;
    for (const auto& [path, tmpl] : Table()) out.push_back(path);
    return out;
}

void TemplateRegistry::Clear() {
    Table().clear();
}

}  // namespace Engine
