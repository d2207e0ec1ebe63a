#pragma once
// Localisation: every text the player sees is looked up by a word id in the current language's word
// table. The manager offers the look-up to all code and switches the language at the player's request,
// rewriting every live LocalizationAgent. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Localization/ILanguageSource.h"
#include "framework/Singleton/Singleton.h"

namespace Game {

class LocalizationAgent;

class LocalizationManager final : public Singleton<LocalizationManager> {
public:
    LocalizationManager() = default;

    /// The word of that id in the current language, with every backslash-n pair turned into a line feed;
    /// nothing when the table has no such id (or no source is registered).
    static std::optional<std::string> GetWordMsgByID(int textId);
    /// Switches to another listed language: rewrites every live agent and sends "OnLanguageChanged"
    /// with the key "id". False, changing nothing, for the current language or an unlisted one.
    bool ChangeLanguage(int languageId);
    /// An absent or destroyed agent is ignored.
    void Add(LocalizationAgent* agent);
    void Remove(LocalizationAgent* agent);
    size_t AgentCount() const { return m_LocalizationList.size(); }

    /// Nothing calls these: the screens read the language list from the word tables.
    const std::vector<int>* GetAllLanguageIds() const { return nullptr; }
    std::string GetLanguageName(int /*languageId*/) const { return std::string(); }

    /// Installs the source of words and language (nullptr removes it).
    static void SetLanguageSource(std::shared_ptr<ILanguageSource> source);
    static ILanguageSource* LanguageSource();

private:
    std::unordered_map<const LocalizationAgent*, Engine::Ref<LocalizationAgent>> m_LocalizationList;
};

}  // namespace Game
