/*
 * Ties one label's text to a word id so that it can be rebuilt when the language changes. Waking
 * finds the label, registers with LocalizationManager and writes the text; a language change comes
 * back through DoLocalization. Both routes end in the longer SetText, which stores its inputs for
 * the next rewrite.
 */
#include "framework/Localization/LocalizationAgent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/Localization/LocalizationManager.h"

namespace Game {

void LocalizationAgent::Awake() {
    m_Label = sceneObject().GetComponent<Engine::UI::UILabel>();
    LocalizationManager::Instance()->Add(this);
    DoLocalization();
}

void LocalizationAgent::OnDestroy() {
    if (LocalizationManager* manager = LocalizationManager::InstanceNotAutoCreate()) manager->Remove(this);
}

Engine::UI::UILabel* LocalizationAgent::label() const {
    return m_Label.Get();
}

void LocalizationAgent::SetText(const std::string& newPrefix, int newTextId, const std::string& newSuffix,
                                std::optional<std::vector<std::string>> args) {
    Engine::UI::UILabel* target = m_Label.Get();
    if (!target) return;
    prefix = newPrefix;
    textId = newTextId;
    suffix = newSuffix;
    param = std::move(args);
    std::optional<std::string> word = LocalizationManager::GetWordMsgByID(textId);
    if (!word || word->empty()) {
        target->SetText(std::string());
        return;
    }
    std::string text = prefix + *word + suffix;
    // Formatting runs on the joined text, so placeholders in prefix and suffix are filled too:
    // word "{0}/" with suffix "{1}" and arguments 3 and 5 gives "3/5".
    if (param && !param->empty()) text = Engine::FormatList(text, *param);
    target->SetText(std::move(text));
}

void LocalizationAgent::SetText(int newTextId, std::optional<std::vector<std::string>> args) {
    SetText(std::string(), newTextId, std::string(), std::move(args));
}

void LocalizationAgent::DoLocalization() {
    if (textId == -1) return;
    // The strings are assigned to themselves here, which std::string allows.
    SetText(prefix, textId, suffix, param);
}

LocalizationAgent& LocalizationAgentOf(Engine::UI::UILabel& label) {
    return label.sceneObject().GetOrAddComponent<LocalizationAgent>();
}

}  // namespace Game
