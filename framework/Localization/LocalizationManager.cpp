/*
 * Looks up words through one registered source and carries a language change to the labels and
 * listeners. The source is shared static state behind Source(), while the list of agents belongs
 * to the manager instance. ChangeLanguage switches the source first, because each agent's rewrite
 * reads its word back through GetWordMsgByID.
 */
#include "framework/Localization/LocalizationManager.h"

#include "framework/Localization/LocalizationAgent.h"
#include "framework/MsgEvent/MessageEvent.h"
#include "framework/MsgEvent/MessageType.h"

namespace Game {

namespace {
// A local static is built on first use, so registering a source does not depend on the
// initialisation order of other statics.
std::shared_ptr<ILanguageSource>& Source() {
    static std::shared_ptr<ILanguageSource> source;
    return source;
}
}  // namespace

void LocalizationManager::SetLanguageSource(std::shared_ptr<ILanguageSource> source) {
    Source() = std::move(source);
}

ILanguageSource* LocalizationManager::LanguageSource() {
    return Source().get();
}

std::optional<std::string> LocalizationManager::GetWordMsgByID(int textId) {
    ILanguageSource* source = LanguageSource();
    if (!source) return std::nullopt;
    std::optional<std::string> word = source->GetWord(textId);
    if (!word) return std::nullopt;
    // The tables write line breaks as the two characters backslash and n.
    std::string out;
    out.reserve(word->size());
    for (size_t i = 0; i < word->size(); ++i) {
        // The bound check keeps a backslash at the very end as it is. The four characters a,
        // backslash, n, b become three: a, line feed, b.
        if ((*word)[i] == '\\' && i + 1 < word->size() && (*word)[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += (*word)[i];
        }
    }
    return out;
}

bool LocalizationManager::ChangeLanguage(int languageId) {
    ILanguageSource* source = LanguageSource();
    if (!source || languageId == source->CurrentLanguage() || !source->HasLanguage(languageId)) return false;
    source->SetLanguage(languageId);
    // An agent's rewrite cannot add or remove agents of its own, but walk a copy all the same.
    std::vector<Engine::Ref<LocalizationAgent>> agents;
    agents.reserve(m_LocalizationList.size());
    for (const auto& [key, agent] : m_LocalizationList) agents.push_back(agent);
    for (const auto& agent : agents)
        if (LocalizationAgent* live = agent.Get()) live->DoLocalization();
    // Sent after the rewrites, so listeners find live agents' labels already in the new language.
    MsgEvent::MessageEvent message(MsgEvent::MessageType::OnLanguageChanged);
    message.Add("id", languageId);
    message.Send();
    return true;
}

void LocalizationManager::Add(LocalizationAgent* agent) {
    if (!Engine::IsAlive(agent)) return;
    // Keyed by address: adding an agent twice leaves one entry.
    m_LocalizationList[agent] = Engine::Ref<LocalizationAgent>(agent);
}

void LocalizationManager::Remove(LocalizationAgent* agent) {
    if (!agent) return;
    m_LocalizationList.erase(agent);
}

}  // namespace Game
