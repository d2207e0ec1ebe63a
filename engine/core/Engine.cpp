/*
 * Advances time, calls component hooks and modules in a fixed order each frame, and manages the
 * life of scene objects from creation to release. Destruction has two stages: Destroy only sets
 * flags, and FlushDestroyed later runs the hooks, marks the victims dead and sweeps them out of
 * the lists. Until that sweep the dead stay allocated, which lets the index loops pass over them
 * while hooks create and destroy things. Hooks run through Guard, so one that throws is logged and
 * the frame goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {
Engine* g_Current = nullptr;
}  // namespace

// The clock is dereferenced here, so it must not be null. The engine that was current before is
// remembered, and the destructor makes it current again.
Engine::Engine(std::unique_ptr<Clock> clock)
    : m_Clock(std::move(clock)),
      m_PreviousCurrent(g_Current),
      m_Routines(m_Time, *m_Clock),
      m_Invokes(m_Time) {
    g_Current = this;
    Log::MarkMainThread();
    m_LastClock = m_Clock->Now();
}

// Shutdown comes first because the hooks it runs may still use modules and routines. The index is
// emptied before the modules go, so a module's destructor that calls GetModule gets null rather
// than a pointer to one already destroyed.
Engine::~Engine() {
    Shutdown();
    m_Routines.Clear();
    m_ModuleIndex.clear();
    while (!m_Modules.empty()) m_Modules.pop_back();  // reverse order of creation
    if (g_Current == this) g_Current = m_PreviousCurrent;
}

Engine& Engine::Current() {
    if (!g_Current) {
        Log::Error("Engine::Current() with no engine");
        std::abort();
    }
    return *g_Current;
}
Engine* Engine::CurrentOrNull() {
    return g_Current;
}

// ---------------------------------------------------------------- frames

void Engine::Step() {
    double now = m_Clock->Now();
    double delta = now - m_LastClock;
    StepWithDelta(delta);
}

// The clock mark moves here too, so a Step that follows an explicit delta does not count the same
// real time again.
void Engine::StepWithDelta(double realDeltaSeconds) {
    m_LastClock = m_Clock->Now();
    TimeState& t = m_Time;
    ++t.frameCount;
    // A negative delta becomes 0 and a long stall is cut. With a maximum of 0.25, a 2 second stall
    // counts as 0.25 unscaled, and at a time scale of 0.5 deltaTime is 0.125.
    float unscaled = static_cast<float>(std::clamp(realDeltaSeconds, 0.0, double(t.maximumDeltaTime)));
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;

    for (auto& m : m_Modules) Guard("OnFrameStart", [&] { m->OnFrameStart(); });
    RunStarts();
    RunFixedSteps();
    // A second pass, so components made during the fixed steps are started before this frame's
    // Update.
    RunStarts();
    ForEachActiveComponent(
        "Update", [](Component& c) { c.Update(); }, true, &Component::m_NoUpdate);
    m_Routines.Run(RoutineRunner::Phase::Frame);
    m_Invokes.Run();
    ForEachActiveComponent(
        "LateUpdate", [](Component& c) { c.LateUpdate(); }, true, &Component::m_NoLateUpdate);
    for (auto& m : m_Modules) Guard("OnRender", [&] { m->OnRender(); });
    // Runs before the flush, so these routines can still reach objects whose destruction was
    // queued during the frame.
    m_Routines.Run(RoutineRunner::Phase::EndOfFrame);

    for (auto& d : m_DelayedDestroys) {
        // The token is checked before the raw pointer is used, because the object may have been
        // destroyed and freed since. The due time is in scaled time, so a time scale of 0 holds
        // these back.
        if (d.token && d.token->alive && t.time >= d.at) {
            Destroy(d.object);
            d.token.reset();
        }
    }
    // Drops the entries just fired, whose token was reset, and those whose object died some other
    // way.
    std::erase_if(m_DelayedDestroys, [](const DelayedDestroy& d) { return !d.token || !d.token->alive; });
    FlushDestroyed();

    if (!m_PendingScene.empty()) {
        // The name is taken out before loading, so a LoadScene call from the builder or a listener
        // is kept as a new request for the end of the next frame.
        std::string name = std::move(m_PendingScene);
        m_PendingScene.clear();
        DoSceneLoad(name);
    }
}

// The state of each component is tested just before its call, since an earlier hook in the same
// pass may have disabled or destroyed it. The skip flag is set by the empty base hook on its first
// call, which spares later passes a virtual call that does nothing.
template <class F>
void Engine::ForEachActiveComponent(const char* where, F&& fn, bool requireStarted, bool Component::*skip) {
    // Index walk: components added meanwhile are appended and reached this pass once started.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if ((skip && c->*skip) || !c->IsAlive() || c->m_DestroyQueued || (requireStarted && !c->m_Started) ||
            !c->isActiveAndEnabled())
            continue;
        Guard(where, [&] { fn(*c); });
    }
}

void Engine::RunStarts() {
    if (m_Unstarted.empty()) return;
    // Index walk: components made by a Start are appended and started in this pass.
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* c = m_Unstarted[i];
        if (c->m_Started || !c->IsAlive() || c->m_DestroyQueued || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws still counts as done and is not tried again.
        c->m_Started = true;
        Guard("Start", [&] { c->Start(); });
    }
    // Inactive or disabled ones wait for a later pass; the dead leave with the next sweep.
    std::erase_if(m_Unstarted, [](Component* c) { return c->m_Started; });
}

void Engine::RunFixedSteps() {
    TimeState& t = m_Time;
    // Read once, so a step length changed by a hook affects the pacing from the next frame on.
    const double step = t.fixedDeltaTime;
    if (step <= 0) return;
    // Never more steps in one frame than the capped frame delta allows.
    int budget = static_cast<int>(std::ceil(t.maximumDeltaTime / step)) + 1;
    // The small tolerance keeps rounding error from putting off a step that is due exactly now.
    while (t.fixedTime + step <= t.time + 1e-9 && budget-- > 0) {
        t.fixedTime += step;
        // While this is set, Time::deltaTime and Time::time report the fixed step and fixed time,
        // for modules and fixed routines as well as FixedUpdate.
        t.inFixedStep = true;
        ForEachActiveComponent(
            "FixedUpdate", [](Component& c) { c.FixedUpdate(); }, true, &Component::m_NoFixedUpdate);
        for (auto& m : m_Modules) Guard("OnFixedStep", [&] { m->OnFixedStep(static_cast<float>(step)); });
        m_Routines.Run(RoutineRunner::Phase::Fixed);
        t.inFixedStep = false;
    }
    // With a maximum delta of 0.25 and a step of 0.125 the budget is 3. At a time scale of 4, a
    // full frame adds 1.0 second, or 8 steps: 3 run and the other 5 are dropped.
    if (budget <= 0) t.fixedTime = t.time;  // drop the backlog rather than spiral
}

// Started is not required here, so components still waiting for their Start receive the event too.
void Engine::SendApplicationFocus(bool focus) {
    ForEachActiveComponent(
        "OnApplicationFocus", [focus](Component& c) { c.OnApplicationFocus(focus); }, false);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent(
        "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); }, false);
}

void Engine::Shutdown() {
    if (m_ShutDown) return;
    // Set before any hook runs, so a hook that calls Shutdown returns at once.
    m_ShutDown = true;
    ForEachActiveComponent(
        "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); }, false);
    // The last made goes first, one root at a time: what was made first at start-up (the run log)
    // outlives what was made after it, so what those log while they go (a save worker finishing its
    // last write before it is joined) still reaches it.
    std::vector<std::pair<SceneObject*, std::shared_ptr<LifeToken>>> roots;
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if ((*it)->IsAlive() && !(*it)->m_Parent) roots.emplace_back(it->get(), (*it)->Token());
    for (auto& [root, token] : roots) {
        // Hooks of an earlier root may have destroyed this one, and the flush then freed it; only
        // the token can tell.
        if (!token->alive) continue;
        QueueDestroy(*root);
        FlushDestroyed();
    }
    FlushDestroyed();  // whatever the last destructions made
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineId Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
    return m_Routines.Start(owner, std::move(routine), std::move(name));
}
void Engine::StopRoutine(const Component& owner, RoutineId id) {
    m_Routines.Stop(owner, id);
}
void Engine::StopRoutines(const Component& owner, std::string_view name) {
    m_Routines.StopNamed(owner, name);
}
void Engine::StopAllRoutines(const Component& owner) {
    m_Routines.StopAll(owner);
}
bool Engine::IsRoutineRunning(RoutineId id) const {
    return m_Routines.IsRunning(id);
}

void Engine::AddInvoke(Component& owner, std::string_view method, float delay, float repeat) {
    m_Invokes.Add(owner, method, delay, repeat);
}
void Engine::CancelInvokes(const Component& owner, std::string_view method, bool all) {
    m_Invokes.Cancel(owner, method, all);
}
bool Engine::IsInvoking(const Component& owner, std::string_view method, bool any) const {
    return m_Invokes.IsPending(owner, method, any);
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    m_Objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    // This refers to the heap object and not the vector slot, so it stays valid when the list
    // grows.
    SceneObject& o = *m_Objects.back();
    if (parent) o.SetParent(parent, false);
    return o;
}

void Engine::RegisterComponent(Component& c) {
    m_Components.push_back(&c);
    m_Unstarted.push_back(&c);
}

// Awake runs once, and the conditions are read after it because it may destroy, disable or
// deactivate its own component. If Awake itself switched the component on through SetEnabled,
// OnEnable has already run and m_EnabledCalled prevents a second call.
void Engine::AwakeAndEnable(Component& c) {
    if (!c.m_Awoken) {
        c.m_Awoken = true;
        Guard("Awake", [&] { c.Awake(); });
    }
    if (c.IsAlive() && !c.m_DestroyQueued && c.m_Enabled && !c.m_EnabledCalled &&
        c.m_Owner->activeInHierarchy()) {
        c.m_EnabledCalled = true;
        Guard("OnEnable", [&] { c.OnEnable(); });
    }
}

// Marks the whole subtree and runs no hook, so the child lists do not change under the loop. The
// components' own flags stay as they are; DestroyObjectNow takes the components along with their
// object.
void Engine::QueueDestroy(SceneObject& object) {
    object.m_DestroyQueued = true;
    for (SceneObject* child : object.m_Children) QueueDestroy(*child);
    m_HasDestroyQueue = true;
}

void Engine::Destroy(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        QueueDestroy(*so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->m_DestroyQueued = true;
        m_HasDestroyQueue = true;
    } else {
        // Assets and other objects: nothing refers to them through the scene.
        m_HasDestroyQueue = true;
    }
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // At time 10 a delay of 2 falls due in the first frame whose scaled time reaches 12.
    m_DelayedDestroys.push_back({m_Time.time + delaySeconds, object->Token(), object});
}

// The order matters. Routines and delayed calls are stopped after OnDisable, which catches those
// it starts, and before OnDestroy. The component is marked dead last, so it still counts as alive
// inside both hooks. One that never had its Awake gets no OnDestroy.
void Engine::CallDisableAndDestroy(Component& c) {
    if (!c.IsAlive()) return;
    if (c.m_EnabledCalled) {
        // Cleared first, so a SetEnabled(false) inside OnDisable does not run the hook again.
        c.m_EnabledCalled = false;
        Guard("OnDisable", [&] { c.OnDisable(); });
    }
    StopAllRoutines(c);
    CancelInvokes(c, {}, true);
    if (c.m_Awoken) Guard("OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDead();
    m_HasDead = true;
}

void Engine::DestroyObjectNow(SceneObject& object) {
    if (!object.IsAlive()) return;
    object.m_DestroyQueued = true;
    // A copy, because each child removes itself from the parent's list as it is destroyed.
    // Children go before the parent's components, so their hooks still find the parent alive.
    std::vector<SceneObject*> children = object.m_Children;
    for (SceneObject* child : children) DestroyObjectNow(*child);
    for (size_t i = object.m_Components.size(); i-- > 0;) CallDisableAndDestroy(*object.m_Components[i]);
    if (object.m_Parent) std::erase(object.m_Parent->m_Children, &object);
    object.m_Parent = nullptr;
    object.m_Children.clear();
    object.MarkDead();
    m_HasDead = true;
    m_HasDestroyQueue = true;
}

// The hooks run at once, but the memory is released by the next FlushDestroyed. An object that is
// neither a scene object nor a component is left untouched.
void Engine::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(*so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->m_DestroyQueued = true;
        CallDisableAndDestroy(*c);
        m_HasDestroyQueue = true;
    }
}

void Engine::FlushDestroyed() {
    // Hooks of destroyed objects may destroy more: repeat until nothing is queued.
    while (m_HasDestroyQueue) {
        // Cleared before the walk, so a Destroy made by a hook sets it again and causes another
        // pass.
        m_HasDestroyQueue = false;
        for (size_t i = 0; i < m_Objects.size(); ++i) {
            SceneObject& o = *m_Objects[i];
            if (!o.IsAlive()) continue;
            if (o.m_DestroyQueued) {
                // When the parent is queued too, the child is left to the parent's own call, which
                // destroys it as part of the subtree.
                if (!o.m_Parent || !o.m_Parent->m_DestroyQueued) DestroyObjectNow(o);
                continue;
            }
            for (size_t k = o.m_Components.size(); k-- > 0;) {
                Component& c = *o.m_Components[k];
                if (c.IsAlive() && c.m_DestroyQueued) CallDisableAndDestroy(c);
            }
        }
    }
    // Frames of routines stopped with their owners are freed now, with the captures they hold.
    m_Routines.FreeStopped();
    // The dead are freed only when there are any: the scene's lists are long and most frames destroy
    // nothing.
    if (!m_HasDead) return;
    m_HasDead = false;
    // The raw pointer lists are swept first, because the test reads each component and the
    // erasures further down free them.
    std::erase_if(m_Components, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(m_Unstarted, [](Component* c) { return !c->IsAlive(); });
    for (auto& o : m_Objects) {
        if (o->IsAlive())
            std::erase_if(o->m_Components, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    std::erase_if(m_Objects, [](const std::unique_ptr<SceneObject>& o) { return !o->IsAlive(); });
}

// The mark goes on the root because DoSceneLoad looks only at roots, so keeping one object keeps
// its whole tree.
void Engine::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->m_Parent) root = root->m_Parent;
    root->m_KeepAcrossLoads = true;
}

// Searches in creation order and returns the first match, so with duplicate names the oldest
// active object wins.
SceneObject* Engine::Find(std::string_view name) const {
    for (const auto& o : m_Objects)
        if (o->IsAlive() && !o->destroyQueued() && o->activeInHierarchy() && o->name() == name)
            return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_Scenes[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return m_Scenes.count(std::string(name)) != 0;
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error(Format(
            "Scene '{0}' couldn't be loaded because it has not been added to the build settings", name));
        return;
    }
    // A later request in the same frame replaces this one, so only the last scene asked for is
    // loaded.
    m_PendingScene = std::string(name);
}

void Engine::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error(Format(
            "Scene '{0}' couldn't be loaded because it has not been added to the build settings", name));
        return;
    }
    // This frees the old scene's objects on the spot, which is why it must not run while a frame
    // is walking the lists.
    DoSceneLoad(std::string(name));
}

// The old scene is destroyed and freed before the builder runs, so the builder finds only the
// objects kept across loads and those created by hooks during the flush. A builder that throws is
// logged, and the modules and listeners are still told of the load.
void Engine::DoSceneLoad(const std::string& name) {
    for (auto& o : m_Objects)
        if (o->IsAlive() && !o->m_Parent && !o->m_KeepAcrossLoads) QueueDestroy(*o);
    FlushDestroyed();
    const std::string previous = std::exchange(m_ActiveScene, name);
    // Copied, so the running builder stays intact if the scene is registered again meanwhile.
    SceneBuilder builder = m_Scenes[name];
    Guard("scene builder", [&] { builder(*this); });
    for (auto& m : m_Modules) Guard("OnSceneLoaded", [&] { m->OnSceneLoaded(name); });
    // Listeners are called from a copy, so they may add or remove listeners during the round; one
    // removed meanwhile is still called this time. The second copy is taken after this round, so a
    // scene-loaded listener added here already hears of this load.
    auto changed = m_ActiveSceneChangedListeners;
    for (auto& listener : changed) Guard("activeSceneChanged", [&] { listener.second(previous, name); });
    auto listeners = m_SceneLoadedListeners;
    for (auto& listener : listeners) Guard("sceneLoaded", [&] { listener.second(name); });
}

int Engine::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    int id = m_NextListenerId++;
    m_SceneLoadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(m_SceneLoadedListeners, [id](const auto& p) { return p.first == id; });
}

int Engine::AddActiveSceneChangedListener(
    std::function<void(const std::string&, const std::string&)> listener) {
    // Both listener lists draw from one counter, so an id is never shared between them.
    int id = m_NextListenerId++;
    m_ActiveSceneChangedListeners.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveActiveSceneChangedListener(int id) {
    std::erase_if(m_ActiveSceneChangedListeners, [id](const auto& p) { return p.first == id; });
}

// ---------------------------------------------------------------- Time

float Time::deltaTime() {
    const TimeState& t = Engine::Current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().time().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Engine::Current().time().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative values are ignored, as RunFixedSteps would run no steps with them.
    if (seconds > 0) Engine::Current().time().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return Engine::Current().time().timeScale;
}
// Negative scales become 0. At 0 scaled time stands still while unscaled time goes on.
void Time::SetTimeScale(float scale) {
    Engine::Current().time().timeScale = std::max(0.f, scale);
}
double Time::time() {
    const TimeState& t = Engine::Current().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTime() {
    return Engine::Current().time().unscaledTime;
}
// Reads the clock directly, so unlike the other times it moves within a frame and is not capped.
double Time::realtimeSinceStartup() {
    return Engine::Current().clock().Now();
}
long Time::frameCount() {
    return Engine::Current().time().frameCount;
}

}  // namespace Engine
