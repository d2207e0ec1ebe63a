/*
 * Passes each localisation request on to the data singleton's word tables or player record. The
 * reference is fetched and tested on every call; without the singleton there is no word, the
 * language is -1, and setting one does nothing.
 */
#include "data/LanguageSource.h"

#include "data/DataMgr.h"

namespace Game {

std::optional<std::string> LanguageSource::GetWord(int textId) const {
    DataMgr* data = m_Data.Get();
    return data ? data->GameWordInfo().GetWordMsgByID(textId) : std::nullopt;
}

int LanguageSource::CurrentLanguage() const {
    DataMgr* data = m_Data.Get();
    return data ? data->GamePlayerInfo().GameLanguage() : -1;
}

bool LanguageSource::HasLanguage(int languageId) const {
    DataMgr* data = m_Data.Get();
    return data && data->GameWordInfo().HasLanguage(languageId);
}

void LanguageSource::SetLanguage(int languageId) {
    if (DataMgr* data = m_Data.Get()) data->GamePlayerInfo().SetGameLanguage(languageId);
}

}  // namespace Game
