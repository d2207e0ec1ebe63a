#pragma once
// Base of everything the engine can destroy: scene objects, components and assets.
// Liveness is a shared token, so handles (Ref<T>) can answer "gone" after destruction.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the object has been destroyed (or is being torn down).
    bool IsAlive() const { return m_Token->alive; }
    int GetInstanceID() const { return m_InstanceId; }
    const std::shared_ptr<LifeToken>& Token() const { return m_Token; }

protected:
    void MarkDead() { m_Token->alive = false; }

private:
    std::shared_ptr<LifeToken> m_Token;
    int m_InstanceId;
};

/// True when `obj` is present and not destroyed: the engine's presence test.
inline bool IsAlive(const Object* obj) {
    return obj != nullptr && obj->IsAlive();
}

/// Demangled full type name ("Game::SoundManager") and simple name ("SoundManager").
std::string DemangledName(const std::type_info& type);
std::string SimpleName(std::string_view fullName);
template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}
template <class T>
std::string SimpleTypeName() {
    return SimpleName(DemangledName(typeid(T)));
}

}  // namespace Engine
