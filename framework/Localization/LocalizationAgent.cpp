#include "framework/Localization/LocalizationAgent.h"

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
    if (param && !param->empty()) text = FormatWithArgs(text, *param);
    target->SetText(std::move(text));
}

void LocalizationAgent::SetText(int newTextId, std::optional<std::vector<std::string>> args) {
    SetText(std::string(), newTextId, std::string(), std::move(args));
}

void LocalizationAgent::DoLocalization() {
    if (textId == -1) return;
    SetText(prefix, textId, suffix, param);
}

LocalizationAgent& LocalizationAgentOf(Engine::UI::UILabel& label) {
    return label.sceneObject().GetOrAddComponent<LocalizationAgent>();
}

std::string FormatWithArgs(const std::string& pattern, const std::vector<std::string>& args) {
    std::string result;
    result.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    char d = pattern[k];
                    if (d < '0' || d > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                if (digits && index < args.size()) {
                    result += args[index];
                    i = close;
                    continue;
                }
            }
        }
        result += c;
    }
    return result;
}

}  // namespace Game
