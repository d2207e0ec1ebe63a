#pragma once
// The component operations a bound plain object forwards to its relay component. While unbound (or
// once the bound object is destroyed) each writes the warning "[{0}] is not bind to gameObject!" and
// gives a neutral result; the scene-object, transform, tag and name accessors give none silently.
// Component look-ups by type are templates on BaseMono; only the look-up by type name is here.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/Mono/IMonoEvent.h"

namespace Game::Mono {

class IMono : public IMonoEvent {
public:
    // ---- timed routines, owned by the relay component ----
    virtual Engine::RoutineId StartCoroutine(std::string_view methodName) = 0;
    virtual Engine::RoutineId StartCoroutine(std::string_view methodName, const std::any& value) = 0;
    virtual Engine::RoutineId StartCoroutine(Engine::Routine routine) = 0;
    virtual void StopAllCoroutines() = 0;
    virtual void StopCoroutine(Engine::RoutineId routine) = 0;
    virtual void StopCoroutine(std::string_view methodName) = 0;

    // ---- delayed calls by method name ----
    virtual void CancelInvoke(std::string_view methodName) = 0;
    virtual void CancelInvoke() = 0;
    virtual void Invoke(std::string_view methodName, float time) = 0;
    virtual void InvokeRepeating(std::string_view methodName, float time, float repeatRate) = 0;
    virtual bool IsInvoking() = 0;
    virtual bool IsInvoking(std::string_view methodName) = 0;

    // ---- the relay's enabled flag and the bound object ----
    virtual bool enabled() = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool isActiveAndEnabled() = 0;
    virtual Engine::SceneObject* gameObject() = 0;
    virtual std::string tag() = 0;
    virtual void SetTag(const std::string& value) = 0;
    virtual Engine::Transform* transform() = 0;

    // ---- calls by method name ----
    virtual void BroadcastMessage(std::string_view methodName, const std::any& parameter,
                                  Engine::SendOptions options) = 0;
    virtual void BroadcastMessage(std::string_view methodName, Engine::SendOptions options) = 0;
    virtual bool CompareTag(std::string_view tag) = 0;
    virtual Engine::Component* GetComponent(std::string_view typeName) = 0;
    virtual void SendMessage(std::string_view methodName, const std::any& value,
                             Engine::SendOptions options) = 0;
    virtual void SendMessage(std::string_view methodName, Engine::SendOptions options) = 0;
    virtual void SendMessageUpwards(std::string_view methodName, const std::any& value,
                                    Engine::SendOptions options) = 0;
    virtual void SendMessageUpwards(std::string_view methodName, Engine::SendOptions options) = 0;

    virtual std::string name() = 0;
    virtual void SetName(const std::string& value) = 0;
};

}  // namespace Game::Mono
