/*
 * Gives tests a component whose hooks leave a trace that can be checked. Hooks for single events
 * append "tag.Hook" to one list shared by all recorders, while the per-frame hooks just raise
 * counters on the instance and so keep the list short enough to compare whole.
 */
#pragma once
// Test component that records every hook it receives, in order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace EngineTest {

// Being inline, it yields the same list in every source file that includes this header. Entries
// stay until a caller clears them.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "r") : m_Tag(std::move(tag)) {}
    void Awake() override { Events().push_back(m_Tag + ".Awake"); }
    void OnEnable() override { Events().push_back(m_Tag + ".OnEnable"); }
    void Start() override { Events().push_back(m_Tag + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Events().push_back(m_Tag + ".OnDisable"); }
    void OnDestroy() override { Events().push_back(m_Tag + ".OnDestroy"); }
    void OnApplicationQuit() override { Events().push_back(m_Tag + ".OnApplicationQuit"); }
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;

private:
    std::string m_Tag;
};

}  // namespace EngineTest
