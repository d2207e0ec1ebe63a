#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {
Engine* g_Current = nullptr;

enum Phase { kPhaseFrame = 0, kPhaseEndOfFrame = 1, kPhaseFixed = 2 };
}  // namespace

struct Engine::RoutineEntry {
    long id = 0;
    std::string name;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    std::vector<Detail::RoutineHandle> stack;  ///< outermost first; the top is the one running
    bool dead = false;
    bool running = false;

    ~RoutineEntry() {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    }
};

struct Engine::InvokeEntry {
    Component* owner;
    std::shared_ptr<LifeToken> token;
    std::string method;
    double at;
    float repeat;
    bool dead = false;
};

Engine::Engine(std::unique_ptr<Clock> clock) : m_Clock(std::move(clock)), m_PreviousCurrent(g_Current) {
    g_Current = this;
    Log::MarkMainThread();
    m_LastClock = m_Clock->Now();
}

Engine::~Engine() {
    Shutdown();
    m_Routines.clear();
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
Engine* Engine::CurrentOrNull() { return g_Current; }

// ---------------------------------------------------------------- frames

void Engine::Step() {
    double now = m_Clock->Now();
    double delta = now - m_LastClock;
    StepWithDelta(delta);
}

void Engine::StepWithDelta(double realDeltaSeconds) {
    m_LastClock = m_Clock->Now();
    TimeState& t = m_Time;
    ++t.frameCount;
    float unscaled = static_cast<float>(std::clamp(realDeltaSeconds, 0.0, double(t.maximumDeltaTime)));
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;

    for (auto& m : m_Modules) Guard("OnFrameStart", [&] { m->OnFrameStart(); });
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachActiveComponent("Update", [](Component& c) { c.Update(); });
    RunRoutines(kPhaseFrame);
    RunInvokes();
    ForEachActiveComponent("LateUpdate", [](Component& c) { c.LateUpdate(); });
    for (auto& m : m_Modules) Guard("OnRender", [&] { m->OnRender(); });
    RunRoutines(kPhaseEndOfFrame);

    for (auto& d : m_DelayedDestroys) {
        if (d.token && d.token->alive && t.time >= d.at) {
            Destroy(d.object);
            d.token.reset();
        }
    }
    std::erase_if(m_DelayedDestroys, [](const DelayedDestroy& d) { return !d.token || !d.token->alive; });
    FlushDestroyed();

    if (!m_PendingScene.empty()) {
        std::string name = std::move(m_PendingScene);
        m_PendingScene.clear();
        DoSceneLoad(name);
    }
}

template <class F>
void Engine::ForEachActiveComponent(const char* where, F&& fn, bool requireStarted) {
    // Index walk: components added meanwhile are appended and reached this pass once started.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (!c->IsAlive() || c->m_DestroyQueued || (requireStarted && !c->m_Started) || !c->isActiveAndEnabled())
            continue;
        Guard(where, [&] { fn(*c); });
    }
}

void Engine::RunStarts() {
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (c->m_Started || !c->IsAlive() || c->m_DestroyQueued || !c->isActiveAndEnabled()) continue;
        c->m_Started = true;
        Guard("Start", [&] { c->Start(); });
    }
}

void Engine::RunFixedSteps() {
    TimeState& t = m_Time;
    const double step = t.fixedDeltaTime;
    if (step <= 0) return;
    // Never more steps in one frame than the capped frame delta allows.
    int budget = static_cast<int>(std::ceil(t.maximumDeltaTime / step)) + 1;
    while (t.fixedTime + step <= t.time + 1e-9 && budget-- > 0) {
        t.fixedTime += step;
        t.inFixedStep = true;
        ForEachActiveComponent("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (auto& m : m_Modules) Guard("OnFixedStep", [&] { m->OnFixedStep(static_cast<float>(step)); });
        RunRoutines(kPhaseFixed);
        t.inFixedStep = false;
    }
    if (budget <= 0) t.fixedTime = t.time;  // drop the backlog rather than spiral
}

void Engine::SendApplicationFocus(bool focus) {
    ForEachActiveComponent("OnApplicationFocus", [focus](Component& c) { c.OnApplicationFocus(focus); }, false);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); }, false);
}

void Engine::Shutdown() {
    if (m_ShutDown) return;
    m_ShutDown = true;
    ForEachActiveComponent("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); }, false);
    for (auto& o : m_Objects)
        if (o->IsAlive() && !o->m_Parent) QueueDestroy(*o);
    FlushDestroyed();
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = m_NextRoutineId++;
    entry->name = std::move(name);
    entry->owner = &owner;
    entry->ownerToken = owner.Token();
    entry->stack.push_back(routine.Release());
    RoutineEntry* raw = entry.get();
    m_Routines.push_back(std::move(entry));
    RoutineId id{raw->id};
    // A routine runs at once up to its first wait, inside the call that starts it.
    RunRoutines(-1 - static_cast<int>(id.id));  // negative phase: step this routine only
    return id;
}

void Engine::StopRoutine(const Component& owner, RoutineId id) {
    for (auto& e : m_Routines)
        if (e->owner == &owner && e->id == id.id) e->dead = true;
}

void Engine::StopRoutines(const Component& owner, std::string_view name) {
    for (auto& e : m_Routines)
        if (e->owner == &owner && !e->name.empty() && e->name == name) e->dead = true;
}

void Engine::StopAllRoutines(const Component& owner) {
    for (auto& e : m_Routines)
        if (e->owner == &owner) e->dead = true;
}

bool Engine::IsRoutineRunning(RoutineId id) const {
    for (const auto& e : m_Routines)
        if (e->id == id.id) return !e->dead;
    return false;
}

namespace {

bool Ready(Detail::WaitState& wait, int phase, const TimeState& t, double realNow) {
    using namespace Detail;
    if (std::holds_alternative<WaitNone>(wait)) return true;
    if (phase == kPhaseEndOfFrame) return std::holds_alternative<WaitEnd>(wait);
    if (phase == kPhaseFixed) return std::holds_alternative<WaitFixed>(wait);
    if (auto* s = std::get_if<WaitScaled>(&wait)) return t.time >= s->until - 1e-9;
    if (auto* r = std::get_if<WaitReal>(&wait)) return realNow >= r->until - 1e-9;
    if (auto* f = std::get_if<WaitFrame>(&wait)) return t.frameCount > f->afterFrame;
    if (auto* p = std::get_if<WaitPredicate>(&wait)) return !p->ready || p->ready();
    return false;
}

}  // namespace

void Engine::RunRoutines(int phase) {
    const bool single = phase < 0;
    const long onlyId = single ? -1 - phase : 0;
    const int effectivePhase = single ? kPhaseFrame : phase;
    for (size_t i = 0; i < m_Routines.size(); ++i) {
        RoutineEntry* e = m_Routines[i].get();
        if (single && e->id != onlyId) continue;
        if (e->dead || e->running) continue;
        if (!e->ownerToken->alive) { e->dead = true; continue; }
        e->running = true;
        while (!e->dead) {
            auto h = e->stack.back();
            auto& promise = h.promise();
            bool ready = false;
            Guard("routine wait", [&] { ready = Ready(promise.wait, effectivePhase, m_Time, m_Clock->Now()); });
            if (!ready) break;
            promise.wait = Detail::WaitNone{};
            h.resume();
            if (promise.error) {
                try {
                    std::rethrow_exception(promise.error);
                } catch (const std::exception& ex) {
                    Log::Exception(DemangledName(typeid(ex)) + ": " + ex.what(), "routine " + e->name);
                } catch (...) {
                    Log::Exception("unknown exception", "routine " + e->name);
                }
                e->dead = true;
                break;
            }
            if (promise.child) {
                e->stack.push_back(std::exchange(promise.child, {}));
                continue;  // the nested routine runs at once
            }
            if (h.done()) {
                h.destroy();
                e->stack.pop_back();
                if (e->stack.empty()) { e->dead = true; break; }
                continue;  // the awaiting routine resumes in the same pass
            }
            break;  // suspended on a new wait
        }
        e->running = false;
        if (single) break;
    }
    if (!single) {
        std::erase_if(m_Routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component& owner, std::string_view method, float delay, float repeat) {
    m_Invokes.push_back({&owner, owner.Token(), std::string(method), m_Time.time + std::max(0.f, delay),
                         repeat, false});
}

void Engine::CancelInvokes(const Component& owner, std::string_view method, bool all) {
    for (auto& inv : m_Invokes)
        if (inv.owner == &owner && (all || inv.method == method)) inv.dead = true;
}

bool Engine::IsInvoking(const Component& owner, std::string_view method, bool any) const {
    for (const auto& inv : m_Invokes)
        if (!inv.dead && inv.token->alive && inv.owner == &owner && (any || inv.method == method)) return true;
    return false;
}

void Engine::RunInvokes() {
    for (size_t i = 0; i < m_Invokes.size(); ++i) {
        if (m_Invokes[i].dead || !m_Invokes[i].token->alive) {
            m_Invokes[i].dead = true;
            continue;
        }
        if (m_Time.time < m_Invokes[i].at - 1e-9) continue;
        Component* owner = m_Invokes[i].owner;
        std::string method = m_Invokes[i].method;
        if (m_Invokes[i].repeat > 0) {
            m_Invokes[i].at += m_Invokes[i].repeat;
        } else {
            m_Invokes[i].dead = true;
        }
        if (owner->m_DestroyQueued) continue;
        MethodHost& target = owner->MethodTarget();
        const auto* fn = target.Methods().FindCall(method);
        if (!fn) {
            Log::Error(Format("Trying to Invoke method: {0}.{1} couldn't be called.",
                              SimpleName(DemangledName(typeid(target))), method));
            continue;
        }
        Guard("Invoke", [&] { (*fn)(target, std::any{}); });  // may append to m_Invokes
    }
    std::erase_if(m_Invokes, [](const InvokeEntry& inv) { return inv.dead; });
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    m_Objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *m_Objects.back();
    if (parent) o.SetParent(parent, false);
    return o;
}

void Engine::RegisterComponent(Component& c) { m_Components.push_back(&c); }

void Engine::AwakeAndEnable(Component& c) {
    if (!c.m_Awoken) {
        c.m_Awoken = true;
        Guard("Awake", [&] { c.Awake(); });
    }
    if (c.IsAlive() && !c.m_DestroyQueued && c.m_Enabled && !c.m_EnabledCalled && c.m_Owner->activeInHierarchy()) {
        c.m_EnabledCalled = true;
        Guard("OnEnable", [&] { c.OnEnable(); });
    }
}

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
    m_DelayedDestroys.push_back({m_Time.time + delaySeconds, object->Token(), object});
}

void Engine::CallDisableAndDestroy(Component& c) {
    if (!c.IsAlive()) return;
    if (c.m_EnabledCalled) {
        c.m_EnabledCalled = false;
        Guard("OnDisable", [&] { c.OnDisable(); });
    }
    StopAllRoutines(c);
    CancelInvokes(c, {}, true);
    if (c.m_Awoken) Guard("OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDead();
}

void Engine::DestroyObjectNow(SceneObject& object) {
    if (!object.IsAlive()) return;
    object.m_DestroyQueued = true;
    std::vector<SceneObject*> children = object.m_Children;
    for (SceneObject* child : children) DestroyObjectNow(*child);
    for (size_t i = object.m_Components.size(); i-- > 0;) CallDisableAndDestroy(*object.m_Components[i]);
    if (object.m_Parent) std::erase(object.m_Parent->m_Children, &object);
    object.m_Parent = nullptr;
    object.m_Children.clear();
    object.MarkDead();
    m_HasDestroyQueue = true;
}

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
        m_HasDestroyQueue = false;
        for (size_t i = 0; i < m_Objects.size(); ++i) {
            SceneObject& o = *m_Objects[i];
            if (!o.IsAlive()) continue;
            if (o.m_DestroyQueued) {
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
    std::erase_if(m_Routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
    std::erase_if(m_Components, [](Component* c) { return !c->IsAlive(); });
    for (auto& o : m_Objects) {
        if (o->IsAlive())
            std::erase_if(o->m_Components, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    std::erase_if(m_Objects, [](const std::unique_ptr<SceneObject>& o) { return !o->IsAlive(); });
}

void Engine::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->m_Parent) root = root->m_Parent;
    root->m_KeepAcrossLoads = true;
}

SceneObject* Engine::Find(std::string_view name) const {
    for (const auto& o : m_Objects)
        if (o->IsAlive() && !o->destroyQueued() && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { m_Scenes[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return m_Scenes.count(std::string(name)) != 0; }

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error(Format("Scene '{0}' couldn't be loaded because it has not been added to the build settings",
                          name));
        return;
    }
    m_PendingScene = std::string(name);
}

void Engine::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error(Format("Scene '{0}' couldn't be loaded because it has not been added to the build settings",
                          name));
        return;
    }
    DoSceneLoad(std::string(name));
}

void Engine::DoSceneLoad(const std::string& name) {
    for (auto& o : m_Objects)
        if (o->IsAlive() && !o->m_Parent && !o->m_KeepAcrossLoads) QueueDestroy(*o);
    FlushDestroyed();
    m_ActiveScene = name;
    SceneBuilder builder = m_Scenes[name];
    Guard("scene builder", [&] { builder(*this); });
    for (auto& m : m_Modules) Guard("OnSceneLoaded", [&] { m->OnSceneLoaded(name); });
    auto listeners = m_SceneLoadedListeners;
    for (auto& [id, fn] : listeners) Guard("sceneLoaded", [&] { fn(name); });
}

int Engine::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    int id = m_NextListenerId++;
    m_SceneLoadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(m_SceneLoadedListeners, [id](const auto& p) { return p.first == id; });
}

// ---------------------------------------------------------------- Time

float Time::deltaTime() {
    const TimeState& t = Engine::Current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) Engine::Current().time().fixedDeltaTime = seconds;
}
float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(0.f, scale); }
double Time::time() {
    const TimeState& t = Engine::Current().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
double Time::realtimeSinceStartup() { return Engine::Current().clock().Now(); }
long Time::frameCount() { return Engine::Current().time().frameCount; }

}  // namespace Engine
