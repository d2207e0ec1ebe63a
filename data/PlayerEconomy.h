#pragma once
// The economy values of the configuration table ("Configdata"): the energy maximum and recovery
// interval, prices, rewards and the purchase packs, plus the coins and energy a new profile starts
// with. Every integer is held as masked text, never as a plain number. Main thread only.
#include <array>
#include <string>
#include <vector>

#include "data/JsonRead.h"

namespace Game {

class PlayerEconomy {
public:
    /// What a first run starts from when the table or its record is missing: the shipped first-run
    /// values, so the profile is playable and its first save is one the game reads back.
    static constexpr int BuiltInCoins = 500;
    static constexpr int BuiltInEnergyMax = 10;
    static constexpr int BuiltInRecoverSeconds = 480;

    PlayerEconomy();

    /// Reads the table's first "Configdata" record. A bad member is logged and read as 0; a missing
    /// table or record is logged and gives the built-in values.
    void Read(const Json::Value* table);

    int EnergyMax() const;
    void SetEnergyMax(int value);
    int RecoverSeconds() const;  ///< "c_tltime"
    void SetRecoverSeconds(int seconds);
    float AdPrice() const;  ///< "c_adtl"
    void SetAdPrice(float price);
    int AdGold() const;
    int Grl() const;
    int Gfu() const;
    int Relive() const;
    int Rtime() const;
    int Rnum() const;
    int Snum() const;
    int Psc() const;
    int Ljs() const;
    int Lhs() const;
    int Jfqd() const;
    int Jbgmtl() const;
    int Iaptl() const;
    /// Purchase packs 1..6; an empty list for another number.
    const std::vector<float>& Pack(int pack) const;
    int StartEnergy() const { return dTl; }
    int StartCoins() const { return dGB; }

private:
    /// The masked integer fields in the table's order after "c_tlmax".
    std::array<std::string*, 14> Fields();

    float mPlayerAdTl = 0.f;  ///< held divided by AppConst::MemeryFloatDisturb
    std::string mPlayerEnergyMax, mPlayerAdGold, mPlayerGrl, mPlayerGfu, mPlayerRelive, mPlayerRtime,
        mPlayerRnum, mPlayerSnum, mPlayerTltTime, mPlayerPsc, mPlayerLjs, mPlayerLhs, mPlayerJfqd,
        mPlayerJbgmtl, mPlayerIaptl;
    std::array<std::vector<float>, 6> mPlayerIapjb;  ///< packs 1..6
    int dTl = 0;                                     ///< energy of a new profile
    int dGB = 0;                                     ///< coins of a new profile
};

}  // namespace Game
