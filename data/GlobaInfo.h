#pragma once
// The global constants ("Data/Globaldata"): ids below 10001 are constants, ids from 10001 are languages
// whose word tables are the resources "Data/words/<id>".
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/JsonRead.h"

namespace Game {

class WordInfo;

class GlobaInfo {
public:
    static constexpr int FirstLanguageId = 10001;
    /// Loads one resource table by path; nothing when it is missing or unreadable.
    using TableLoader = std::function<std::optional<Json::Value>(const std::string& path)>;

    /// Fills the constants and loads every listed language into `words`, in table order. Runs once: a
    /// table that already holds constants is left as it is. A bad record is logged and skipped.
    void InitGlobalInfo(const Json::Value* parsed, WordInfo& words, const TableLoader& loadTable);
    /// The text of a constant; nothing (logged) when missing.
    std::optional<std::string> GetGlobalMsgByID(int id) const;

private:
    std::map<int, std::string> mGameGlobal;
};

}  // namespace Game
