#pragma once
// The shipped languages and their word tables as the content sources hold them: the language records
// of Globaldata.json and words/<entry id>.json. Malformed records fail the calling test.
#include <map>
#include <string>
#include <vector>

namespace ContentCheck {

struct Language {
    int entryId = 0;  ///< id of the record in the global table, also the word table's file name
    std::string name;
    int code = -1;  ///< engine system-language number
};

struct Globals {
    std::map<int, std::string> constants;
    std::vector<Language> languages;
};

/// The global table, read once.
const Globals& Global();

using WordTable = std::map<int, std::string>;

/// Word id -> text of the language with that entry id, as stored (backslash-n pairs unchanged).
WordTable LoadWords(int entryId);

}  // namespace ContentCheck
