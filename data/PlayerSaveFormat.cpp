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
    if (numbers.size() % 2 != 0) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        if (numbers[i + 1] < 1 || numbers[i + 1] > MaxStars) return std::nullopt;
        passes.push_back({numbers[i], numbers[i + 1]});
    }
    return passes;
}

bool MergePass(std::vector<PlayerPassInfo>& passes, const PlayerPassInfo& pass) {
    for (PlayerPassInfo& known : passes) {
        if (known.PassLvID != pass.PassLvID) continue;
        if (pass.PassLvStar > known.PassLvStar) known.PassLvStar = pass.PassLvStar;
        return false;
    }
    passes.push_back(pass);
    return true;
}

}  // namespace Game::PlayerSaveFormat
