// The global table and the word tables it names, as shipped files could hold them: reading never
// crashes, every language offered has its table, and every word can be looked up in it.
// Input: the global table's text, then each word table's text in the order the global table asks for
// them, separated by NULs.
#include "FuzzInput.h"
#include "data/DataMaster.h"
#include "data/GlobaInfo.h"
#include "data/WordInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    std::vector<std::string> parts = Fuzz::Split(data, size, 8);
    std::optional<Game::Json::Value> global = Game::DataMaster::ParseTable(parts[0], "Data/Globaldata");
    Game::GlobaInfo constants;
    Game::WordInfo words;
    size_t next = 1;
    constants.InitGlobalInfo(global ? &*global : nullptr, words,
                             [&](const std::string& path) -> std::optional<Game::Json::Value> {
                                 if (next >= parts.size()) return std::nullopt;
                                 return Game::DataMaster::ParseTable(parts[next++], path);
                             });
    const auto& languages = words.GetAllLanguageMsg();
    for (size_t i = 0; i < languages.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            if (languages[j].first == languages[i].first) Fuzz::Fail("a language is offered twice");
        if (!words.HasLanguage(languages[i].first)) Fuzz::Fail("an offered language is unknown");
        if (words.ChangeLanguage(languages[i].first) != languages[i].first) Fuzz::Fail("language code");
        for (int id = 0; id < 8; ++id) (void)words.GetWordMsgByID(id);
    }
    for (int id = 0; id < 8; ++id) (void)constants.GetGlobalMsgByID(id);
    return 0;
}
