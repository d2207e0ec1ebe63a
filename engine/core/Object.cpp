/*
 * Gives each object an id from an atomic counter and a shared life token that the destructor marks
 * dead, and turns type information into readable names.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace Engine {
namespace {
std::atomic<int> g_NextInstanceId{1};
}

Object::Object() : m_Token(std::make_shared<LifeToken>()), m_InstanceId(g_NextInstanceId++) {}

Object::~Object() {
    m_Token->alive = false;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails; the text is copied before its buffer is
    // freed.
    std::string result = (status == 0 && name) ? name : type.name();
    std::free(name);
    return result;
}

std::string SimpleName(std::string_view fullName) {
    auto pos = fullName.rfind("::");
    return std::string(pos == std::string_view::npos ? fullName : fullName.substr(pos + 2));
}

}  // namespace Engine
