#pragma once
// The level list's arithmetic, apart from its windows so it can be checked by tables: pages of eight
// level ids, the arrows shown for a page, the lock of an item, the stars label, the swipe decision and
// the two offers made when the list is shown (continue an unfinished level; rate the game).
#include <optional>
#include <string>
#include <vector>

namespace Game::Screens {

class LevelListRules {
public:
    static constexpr int kPageSize = 8;
    static constexpr int kStarsPerPage = 24;        ///< eight levels of three stars, also on a short page
    static constexpr int kRatingLevelId = 10008;    ///< the reminder's level
    static constexpr float kSwipeMomentum = 0.05f;  ///< |x momentum| above which a drag turns the page

    /// floor((count - 1) / 8) + 1, so 0 for no ids.
    static int PageCount(int levelCount);
    /// The ids in order, cut into pages of eight (the last may hold fewer).
    static std::vector<std::vector<int>> Pages(const std::vector<int>& levelIds);
    /// The page of a level id, -1 when the id is not among them.
    static int PageOfLevel(const std::vector<int>& levelIds, int levelId);
    /// The page of the newest playable level: the one after the highest won, or the highest won when it
    /// is the last; 0 for a new profile or an id not among them.
    static int NewestPage(const std::vector<int>& levelIds, int passLvMax);
    /// The page the list opens at for the target level, clamped into the pages (the last page once the
    /// last level is won, so its labels are filled); -1 only without pages.
    static int OpenPage(const std::vector<int>& levelIds, int targetLevelId);

    struct Arrows {
        bool previous = false, next = false, nextLocked = false, newestRight = false, newestLeft = false;
        bool operator==(const Arrows&) const = default;
    };
    static Arrows ArrowsFor(int current, int pageCount, int newestPage);

    /// Locked when the id is above max(10000, highest won) + 1.
    static bool IsLocked(int levelId, int passLvMax);
    /// "{sum}/24", the 24 in green markup when the sum reaches it.
    static std::string StarsText(int starSum);

    enum class Swipe { Next, Previous, Recentre };
    static Swipe SwipeFor(float momentumX);

    /// The reminder is due: the last level won this run is 10008 or above and the stored list (JSON
    /// text of integers; empty = none) reads and lacks 10008. The list to store then, in `updated`.
    static bool RatingDue(int lastPassedLevelId, const std::string& stored, std::string* updated);
    /// A saved unfinished level is offered unless it is the first level.
    static bool OffersContinue(std::optional<int> savedLevelId);

    /// The ball picture of a place on the page (1-based); yellow for any other value.
    static const char* BallSprite(int place);
};

}  // namespace Game::Screens
