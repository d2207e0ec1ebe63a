/*
 * Converts a table layout to JSON and back. Reading has two levels of strictness: a member of the
 * wrong kind rejects the whole record with a reason, while a well-formed ball that can't be placed
 * is dropped and noted, so the rest of the level survives. The record is built in a local value
 * and returned only at the end, so a caller never sees a half-read one.
 */
#include "data/LevelInfo.h"

#include <cmath>
#include <limits>

namespace Game {

// A member-wise copy is deep here, because the ball list is held by value.
std::shared_ptr<LevelInfo> LevelInfo::Clone() const {
    return std::make_shared<LevelInfo>(*this);
}

Json::Value LevelInfo::ToJson() const {
    Json::Value out = Json::Value::object();
    out["id"] = id;
    if (balls) {
        Json::Value list = Json::Value::array();
        for (const BallInfo& b : *balls) {
            Json::Value ball = Json::Value::object();
            ball["ballType"] = b.ballType;
            ball["ballId"] = b.ballId;
            ball["posX"] = b.posX;
            ball["posZ"] = b.posZ;
            list.push_back(std::move(ball));
        }
        out["balls"] = std::move(list);
    } else {
        // Keeps absent apart from empty: null reads back as no list, [] as an empty one.
        out["balls"] = nullptr;
    }
    out["CueRound"] = CueRound;
    out["Cuetime"] = Cuetime;
    out["CueNumber"] = CueNumber;
    out["CueScore"] = CueScore;
    return out;
}

namespace {

// True also when the member is missing or null, with the field left at its earlier value; false
// only for a present member that can't be read. "12" reads as 12, while 1.5 fails.
bool ReadInt(const Json::Value& object, const char* name, int& field, std::string* error) {
    const Json::Value* member = Json::Member(object, name);
    if (!member || member->is_null()) return true;
    auto value = Json::AsInt32(*member);
    if (!value) {
        if (error) *error = std::string("\"") + name + "\" is not an integer";
        return false;
    }
    field = *value;
    return true;
}

bool ReadFloat(const Json::Value& object, const char* name, float& field, std::string* error) {
    const Json::Value* member = Json::Member(object, name);
    if (!member || member->is_null()) return true;
    // Checked as a double before narrowing: 1e39 is a finite double but exceeds the largest float,
    // about 3.4e38.
    auto value = Json::AsDouble(*member);
    // Beyond the float range it would be stored as infinity, and written back as null.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) {
        if (error) *error = std::string("\"") + name + "\" is not a number a float can hold";
        return false;
    }
    field = static_cast<float>(*value);
    return true;
}

}  // namespace

std::optional<LevelInfo> LevelInfo::FromJson(const Json::Value& value, std::string* error,
                                             std::vector<std::string>* skipped) {
    if (!value.is_object()) {
        if (error) *error = "not an object";
        return std::nullopt;
    }
    // Needs its own test, since ReadInt accepts a missing member and would leave the id at 0.
    const Json::Value* id = Json::Member(value, "id");
    if (!id || id->is_null()) {
        // Without an id the record would stand in for a level 0 that no screen can reach.
        if (error) *error = "it has no \"id\"";
        return std::nullopt;
    }
    LevelInfo level;
    // The chain stops at the first failure, so the error names the first bad member in this order.
    if (!ReadInt(value, "id", level.id, error) || !ReadInt(value, "CueRound", level.CueRound, error) ||
        !ReadInt(value, "Cuetime", level.Cuetime, error) ||
        !ReadInt(value, "CueNumber", level.CueNumber, error) ||
        !ReadInt(value, "CueScore", level.CueScore, error))
        return std::nullopt;
    const Json::Value* balls = Json::Member(value, "balls");
    if (balls && !balls->is_null()) {
        if (!balls->is_array()) {
            if (error) *error = "\"balls\" is not an array";
            return std::nullopt;
        }
        std::vector<BallInfo> list;
        size_t offTable = 0;
        std::string firstOffTable;
        for (size_t index = 0; index < balls->size(); ++index) {
            const Json::Value& ball = (*balls)[index];
            BallInfo b;
            if (!ball.is_object()) {
                if (error) *error = "a ball is not an object";
                return std::nullopt;
            }
            if (!ReadInt(ball, "ballType", b.ballType, error) || !ReadInt(ball, "ballId", b.ballId, error) ||
                !ReadFloat(ball, "posX", b.posX, error) || !ReadFloat(ball, "posZ", b.posZ, error))
                return std::nullopt;
            // ReadFloat leaves 0 for a missing coordinate, the same as a real 0, so the members
            // are looked up again to tell the two apart.
            const Json::Value* x = Json::Member(ball, "posX");
            const Json::Value* z = Json::Member(ball, "posZ");
            if (!x || x->is_null() || !z || z->is_null()) {
                // Placed at the origin it would sit on another ball or in the rack's way.
                if (skipped)
                    skipped->push_back("ball " + std::to_string(index) + " has no place on the cloth");
                continue;
            }
            // The limits themselves are still on the table: posX 15.5 is kept, 15.6 is dropped.
            if (std::abs(b.posX) > ClothHalfLength || std::abs(b.posZ) > ClothHalfWidth) {
                // No stroke could reach it: the level could never be cleared.
                if (offTable++ == 0)
                    firstOffTable = "ball " + std::to_string(index) + " stands off the table at (" +
                                    Json::Dump(Json::Value(b.posX)) + ", " + Json::Dump(Json::Value(b.posZ)) +
                                    ")";
                continue;
            }
            // Tested after the placing checks, so only kept balls count: 18 balls with 2 of them
            // off the table still give 16, and nothing is reported here. With 20 good balls the
            // 17th ends the loop, and the balls after it are not even checked for errors.
            if (list.size() == MaxBalls) {
                if (skipped)
                    skipped->push_back("the balls past the first " + std::to_string(MaxBalls) + " of its " +
                                       std::to_string(balls->size()) + " (more than a table holds)");
                break;
            }
            list.push_back(b);
        }
        // Balls off the table share one line: with three of them, the first is described and "(3
        // balls off the table in all)" is added.
        if (offTable > 0 && skipped)
            skipped->push_back(offTable == 1 ? firstOffTable
                                             : firstOffTable + " (" + std::to_string(offTable) +
                                                   " balls off the table in all)");
        // Stored even when every ball was dropped, so the list is then empty, not absent.
        level.balls = std::move(list);
    }
    return level;
}

}  // namespace Game
