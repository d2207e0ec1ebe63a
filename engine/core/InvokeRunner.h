#pragma once
// The delayed and repeating calls by method name of one engine: records keyed by (component, method
// name), due in scaled game time, called through the component's method table after Update. A record
// dies with its component. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
struct LifeToken;
struct TimeState;

class InvokeRunner {
public:
    /// Reads the engine's scaled time, which outlives the runner.
    explicit InvokeRunner(const TimeState& time);

    /// Calls `method` after `delay` scaled seconds (0 for a negative delay), then every `repeat`
    /// seconds when `repeat` is positive.
    void Add(Component& owner, std::string_view method, float delay, float repeat);
    /// Cancels the owner's calls of `method`, or all of the owner's calls.
    void Cancel(const Component& owner, std::string_view method, bool all);
    bool IsPending(const Component& owner, std::string_view method, bool any) const;
    /// Makes every call that is due. A call may add more; those wait for their own time.
    void Run();

private:
    struct Entry {
        Component* owner;
        std::shared_ptr<LifeToken> token;
        std::string method;
        double at;  ///< scaled time when due
        float repeat;
        bool dead = false;
    };
    const TimeState& m_Time;
    std::vector<Entry> m_Invokes;
};

}  // namespace Engine
