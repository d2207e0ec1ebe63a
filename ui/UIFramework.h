#pragma once
// Start-up of the UI framework: registers the templates of the generic windows (UI root, mask atlas,
// message box, toast, loading page) and installs the window service the framework's scenes call.
// Call once per process before the first scene starts; calling again is harmless.
namespace Game::UI {

class UIFramework {
public:
    static void Install();
    /// Registers the generic templates only (tests that build their own windows).
    static void RegisterGenericTemplates();
};

}  // namespace Game::UI
