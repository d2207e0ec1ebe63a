#pragma once
// Codes of the profile's change callback and read ids of the file loader.
namespace Game {

struct UpdateMsg {
    static constexpr int UPDATE_MSG_GOLD = 5002;        ///< coins changed; value = new balance
    static constexpr int UPDATE_MSG_ENERGY = 5003;      ///< energy changed; value = new energy
    static constexpr int UPDATE_MSG_PLAYERINFO = 5001;  ///< read id of the save file
};

}  // namespace Game
