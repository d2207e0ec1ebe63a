#pragma once
// The narrow seam to the native side of the game (the publisher's code in an Android activity, reached
// over JNI in a port). Everything crosses it as a method name and a few plain values; the native side
// answers with one value. A native port registers its implementations in `NativePlatform` before the
// first scene; the desktop build registers none, so every platform service stays unbound there.
// Main thread only.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Game::Native {

/// One argument or result: nothing, a bool, an int or a text.
using BridgeValue = std::variant<std::monostate, bool, int, std::string>;

/// The activity object whose instance methods the bridge calls by name.
class INativeBridge {
public:
    virtual ~INativeBridge() = default;
    /// Calls the named method with `args` in order; the result, or monostate for a void method.
    virtual BridgeValue Call(std::string_view method, std::span<const BridgeValue> args) = 0;
};

/// The bool of a result (false for anything else).
inline bool AsBool(const BridgeValue& v) {
    const bool* b = std::get_if<bool>(&v);
    return b && *b;
}
/// The text of a result (empty for anything else).
inline std::string AsText(const BridgeValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

/// What the native platform offers besides the activity. Every slot may be empty.
struct NativePlatform {
    /// The current activity (absent on the desktop): what binding the bridge takes hold of.
    std::shared_ptr<INativeBridge> currentActivity;
    /// Shows a long toast on the native UI thread.
    std::function<void(const std::string& message)> showToast;
    /// Opens a store address in the native store application (never through a shell). Only called with
    /// addresses that passed `StoreLinks` validation.
    std::function<void(const std::string& url)> openStorePage;
    /// The package name of the running application.
    std::function<std::string()> packageName;

    /// The registered platform (all slots empty until a native port registers one).
    static NativePlatform& Get();
    /// Tests: empties every slot.
    static void ResetForTests();
};

}  // namespace Game::Native
