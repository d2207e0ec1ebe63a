#pragma once
// LocalizationAgent: sits on a label's scene object, remembers which word the label shows (with an
// optional prefix, suffix and format arguments) and rewrites the label when the language changes.
// Screens write localised label texts through LocalizationAgentOf(label).SetText(...). Main thread.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class UILabel;
}

namespace Game {

class LocalizationAgent final : public Engine::Component {
public:
    /// Word shown; -1 = none. A template may set these four before the agent wakes.
    int textId = -1;
    std::string prefix;
    std::string suffix;
    std::optional<std::vector<std::string>> param;

    /// Takes the label of its object, registers with the manager and shows its word at once.
    void Awake() override;
    void OnDestroy() override;

    /// Stores the values and writes the label: prefix + word + suffix, formatted with `args` ({0} is
    /// args[0]) when there is at least one. A missing word empties the label. Without a live label
    /// (before the agent's wake-up, or on an object without one) nothing happens, nothing is stored.
    void SetText(const std::string& prefix, int textId, const std::string& suffix,
                 std::optional<std::vector<std::string>> args);
    void SetText(int textId, std::optional<std::vector<std::string>> args);
    /// Rewrites the label from the stored values; nothing when `textId` is -1.
    void DoLocalization();

    Engine::UI::UILabel* label() const;

private:
    Engine::Ref<Engine::UI::UILabel> m_Label;
};

/// The label's agent: the one on its scene object, or a new one added there.
LocalizationAgent& LocalizationAgentOf(Engine::UI::UILabel& label);

}  // namespace Game
