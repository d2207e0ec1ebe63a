/*
 * Supplies the decisions behind the level list: the functions take level ids and progress and
 * return pages, flags or text, keeping no state. Ids are cut into pages by their position in the
 * list, while the lock and newest-level tests use the id's value, counting from 10001 for the
 * first level. PageOfLevel underlies both page choices, and PageCount sizes what Pages fills.
 */
#include "screens/lobby/LevelListRules.h"

#include <algorithm>

#include "data/JsonRead.h"
#include "engine/ui/UIMath.h"
#include "ui/Text/UITextTools.h"

namespace Game::Screens {

// The test for zero is needed because C++ division truncates towards zero: (0 - 1) / 8 + 1 would
// give 1. Eight ids give 1 page, nine give 2.
int LevelListRules::PageCount(int levelCount) {
    // Rounds towards minus infinity, so no ids give no pages.
    return levelCount <= 0 ? 0 : (levelCount - 1) / kPageSize + 1;
}

std::vector<std::vector<int>> LevelListRules::Pages(const std::vector<int>& levelIds) {
    std::vector<std::vector<int>> pages(static_cast<size_t>(PageCount(static_cast<int>(levelIds.size()))));
    for (size_t i = 0; i < levelIds.size(); ++i) pages[i / kPageSize].push_back(levelIds[i]);
    return pages;
}

int LevelListRules::PageOfLevel(const std::vector<int>& levelIds, int levelId) {
    auto it = std::find(levelIds.begin(), levelIds.end(), levelId);
    return it == levelIds.end() ? -1 : static_cast<int>(it - levelIds.begin()) / kPageSize;
}

int LevelListRules::NewestPage(const std::vector<int>& levelIds, int passLvMax) {
    if (passLvMax == 0) return 0;
    const int count = static_cast<int>(levelIds.size());
    // Relies on ids running without gaps from 10001. With 20 levels and 10008 won, 10009 is looked
    // up (page 1); with 10020 won, 10021 is past the end, so 10020 itself is used (page 2).
    const int target = passLvMax + 1 <= count + 10000 ? passLvMax + 1 : passLvMax;
    return std::max(0, PageOfLevel(levelIds, target));
}

int LevelListRules::OpenPage(const std::vector<int>& levelIds, int targetLevelId) {
    const int pages = PageCount(static_cast<int>(levelIds.size()));
    if (pages == 0) return -1;
    const int page = PageOfLevel(levelIds, targetLevelId);
    if (page >= 0) return page;
    // An id past the table (the last level was just won) opens the last page; one before it the first.
    const bool past =
        !levelIds.empty() && targetLevelId > *std::max_element(levelIds.begin(), levelIds.end());
    return past ? pages - 1 : 0;
}

LevelListRules::Arrows LevelListRules::ArrowsFor(int current, int pageCount, int newestPage) {
    Arrows a;
    a.previous = current != 0;
    a.next = current + 1 != pageCount;
    a.nextLocked = current + 1 == pageCount;
    a.newestRight = current < newestPage;
    a.newestLeft = newestPage < current;
    return a;
}

bool LevelListRules::IsLocked(int levelId, int passLvMax) {
    // With nothing won the limit is 10001, so the first level is open and 10002 is locked.
    return levelId > std::max(10000, passLvMax) + 1;
}

std::string LevelListRules::StarsText(int starSum) {
    std::string total = std::to_string(kStarsPerPage);
    if (starSum >= kStarsPerPage)
        total = UI::UITextTools::AddColorSymbol(total, Engine::UI::Color(0, 1, 0, 1));
    return std::to_string(starSum) + "/" + total;
}

LevelListRules::Swipe LevelListRules::SwipeFor(float momentumX) {
    // Negative momentum is the content moving left, hence the next page; exactly 0.05 either way
    // still recentres.
    if (momentumX < -kSwipeMomentum) return Swipe::Next;
    if (momentumX > kSwipeMomentum) return Swipe::Previous;
    return Swipe::Recentre;
}

// `updated` is written just when the result is true. Text that fails to parse, or holds something
// other than integers, gives false. From an empty store the new text is [10008], and once that is
// stored the next call returns false.
bool LevelListRules::RatingDue(int lastPassedLevelId, const std::string& stored, std::string* updated) {
    if (lastPassedLevelId < kRatingLevelId) return false;
    std::vector<int> ids;
    if (!stored.empty()) {
        try {
            const Json::Value value = Json::Parse(stored);
            if (!value.is_array()) return false;
            for (const Json::Value& v : value) {
                if (!v.is_number_integer()) return false;
                ids.push_back(v.get<int>());
            }
        } catch (const std::exception&) {
            return false;  // left as it is: no reminder
        }
    }
    if (std::find(ids.begin(), ids.end(), kRatingLevelId) != ids.end()) return false;
    ids.push_back(kRatingLevelId);
    if (updated) *updated = Json::Dump(Json::Value(ids));
    return true;
}

bool LevelListRules::OffersContinue(std::optional<int> savedLevelId) {
    return savedLevelId && *savedLevelId != 10001;
}

const char* LevelListRules::BallSprite(int place) {
    static const char* const kBalls[] = {"台球_黄", "台球_蓝",  "台球_深红", "台球_紫",
                                         "台球_橙", "台球-_绿", "台球_红",   "台球_黑"};
    return place >= 1 && place <= 8 ? kBalls[place - 1] : kBalls[0];
}

}  // namespace Game::Screens
