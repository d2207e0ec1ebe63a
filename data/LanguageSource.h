#pragma once
// The game data as the localisation's source of words and language: the word tables of the data
// singleton and the profile's language choice.
#include "engine/core/Ref.h"
#include "framework/Localization/ILanguageSource.h"

namespace Game {

class DataMgr;

class LanguageSource final : public ILanguageSource {
public:
    explicit LanguageSource(DataMgr& data) : m_Data(&data) {}
    std::optional<std::string> GetWord(int textId) const override;
    int CurrentLanguage() const override;
    bool HasLanguage(int languageId) const override;
    void SetLanguage(int languageId) override;

private:
    Engine::Ref<DataMgr> m_Data;
};

}  // namespace Game
