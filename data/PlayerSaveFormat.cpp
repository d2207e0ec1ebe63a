/*
 * Turns the won levels into the backup's flat text and back, and merges passes into an existing
 * list. The restore parses the text first, then feeds the pairs one by one to the merge, which
 * changes the caller's vector in place, so that vector must outlive it.
 */
#include "data/PlayerSaveFormat.h"

#include "data/JsonRead.h"

namespace Game::PlayerSaveFormat {

std::string PassListText(const std::vector<PlayerPassInfo>& passes) {
    std::string out;
    for (const PlayerPassInfo& pass : passes) {
        if (!out.empty()) out += ',';
        out += std::to_string(pass.PassLvID);
        out += ',';
        out += std::to_string(pass.PassLvStar);
    }
    return out;
}

// One bad number or star count refuses the whole list; level ids are left for RestorePasses to
// check.
std::optional<std::vector<PlayerPassInfo>> ParsePassListText(std::string_view text) {
    std::vector<PlayerPassInfo> passes;
    if (text.empty()) return passes;
    std::vector<int> numbers;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        auto part = Json::ParseInt32(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!part) return std::nullopt;
        numbers.push_back(*part);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // "5,3,7" gives three numbers, so level 7 has no stars and the list is refused.
    if (numbers.size() % 2 != 0) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        if (numbers[i + 1] < 1 || numbers[i + 1] > MaxStars) return std::nullopt;
        passes.push_back({numbers[i], numbers[i + 1]});
    }
    return passes;
}

PassListMerge::PassListMerge(std::vector<PlayerPassInfo>& passes) : m_Passes(passes) {
    for (size_t i = 0; i < m_Passes.size(); ++i) m_Index.emplace(m_Passes[i].PassLvID, i);
}

PassListMerge::Result PassListMerge::Add(const PlayerPassInfo& pass) {
    // The current size is the place push_back fills next; for a known level emplace changes
    // nothing and returns the old place.
    auto [at, added] = m_Index.emplace(pass.PassLvID, m_Passes.size());
    if (added) {
        m_Passes.push_back(pass);
        return Result::Added;
    }
    PlayerPassInfo& known = m_Passes[at->second];
    if (pass.PassLvStar <= known.PassLvStar) return Result::Kept;
    known.PassLvStar = pass.PassLvStar;
    return Result::Raised;
}

}  // namespace Game::PlayerSaveFormat
