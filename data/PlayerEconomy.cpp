/*
 * Loads the economy settings from the configuration table and serves them through getters that
 * unmask the text on each call. Read takes one of two paths: without a usable record it resets the
 * whole object and sets the built-in values, otherwise it goes through the members and replaces
 * bad ones singly. Most masked fields are filled in one loop through Fields(), whose order must
 * match kFieldNames.
 */
#include "data/PlayerEconomy.h"

#include "data/MaskedValue.h"
#include "data/PlayerSaveFormat.h"
#include "engine/core/Log.h"
#include "framework/AppConst.h"

namespace Game {

namespace {

// Empty text and text that does not parse both read as 0, so a caller cannot tell them from a
// stored 0.
int MaskedOrZero(const std::string& text) {
    return text.empty() ? 0 : Masked::FromText(text).value_or(0);
}

// Entry i is the JSON name of the field at position i in Fields(): "c_tltime" at index 7 pairs
// with mPlayerTltTime. Change both lists together; a swapped pair still compiles and loads values
// into the wrong fields.
constexpr const char* kFieldNames[] = {"c_adgold", "c_grl",  "c_gfu",    "c_relive", "c_rtime",
                                       "c_rnum",   "c_snum", "c_tltime", "c_psc",    "c_ljs",
                                       "c_lhs",    "c_jfqd", "c_jbgmtl", "c_iaptl"};

void LogBad(const std::string& name, const char* what) {
    Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"" + name + "\" is missing or not " + what +
                       "; 0 is used");
}

}  // namespace

// Writes the masked form of 0 so that the fields hold text that parses. mPlayerEnergyMax is set
// separately because Fields() does not include it.
PlayerEconomy::PlayerEconomy() {
    mPlayerEnergyMax = Masked::ToText(0);
    for (std::string* field : Fields()) *field = Masked::ToText(0);
}

// The pointers lead into this object, so the array must not outlive it or be used for a copy of
// it.
std::array<std::string*, 14> PlayerEconomy::Fields() {
    return {&mPlayerAdGold, &mPlayerGrl,  &mPlayerGfu,     &mPlayerRelive, &mPlayerRtime,
            &mPlayerRnum,   &mPlayerSnum, &mPlayerTltTime, &mPlayerPsc,    &mPlayerLjs,
            &mPlayerLhs,    &mPlayerJfqd, &mPlayerJbgmtl,  &mPlayerIaptl};
}

void PlayerEconomy::Read(const Json::Value* table) {
    const Json::Value* list = table ? Json::Member(*table, "Configdata") : nullptr;
    // Only element 0 is used. A missing table, a member that is not an array and an empty array
    // all leave `config` null and share the fallback below.
    const Json::Value* config = (list && list->is_array() && !list->empty()) ? &(*list)[0] : nullptr;
    if (!config || !config->is_object()) {
        Engine::Log::Error(
            "PlayerInfo : InitPlayerInfo() : the configuration table has no \"Configdata\" record; "
            "the built-in first-run values are used");
        *this = PlayerEconomy();
        // Must follow the reset, which would wipe these values. Prices and rewards stay 0 and the
        // packs empty on this path.
        SetEnergyMax(BuiltInEnergyMax);
        SetRecoverSeconds(BuiltInRecoverSeconds);
        dTl = BuiltInEnergyMax;
        dGB = BuiltInCoins;
        return;
    }
    auto readInt = [&](const char* name) {
        const Json::Value* member = Json::Member(*config, name);
        auto value = member ? Json::AsInt32(*member) : std::nullopt;
        if (!value) LogBad(name, "an integer");
        return value.value_or(0);
    };
    // Takes the member instead of looking it up, so it serves single values and pack elements
    // alike; `name` is only for the message.
    auto readNumber = [&](const Json::Value* member, const std::string& name) {
        auto value = member ? Json::AsDouble(*member) : std::nullopt;
        if (!value) LogBad(name, "a number");
        return value.value_or(0.0);
    };

    SetAdPrice(static_cast<float>(readNumber(Json::Member(*config, "c_adtl"), "c_adtl")));
    // A first run saves these at once: a value the restore would refuse must not reach the save.
    auto startValue = [&](const char* name, int max, int builtIn) {
        // A bad member arrives here as 0, already logged. Only a value below 0 or above `max` is
        // replaced: -5 for "c_gold" gives 500.
        const int value = readInt(name);
        if (value >= 0 && value <= max) return value;
        Engine::Log::Error(Engine::Format(
            "PlayerInfo : InitPlayerInfo() : \"{0}\" is out of range ({1}); the built-in {2} is used", name,
            value, builtIn));
        return builtIn;
    };
    SetEnergyMax(startValue("c_tlmax", PlayerSaveFormat::MaxEnergy, BuiltInEnergyMax));
    dGB = startValue("c_gold", PlayerSaveFormat::MaxCoins, BuiltInCoins);
    // A new profile starts with full energy, so this has to come after SetEnergyMax.
    dTl = EnergyMax();
    const std::array<std::string*, 14> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) *fields[i] = Masked::ToText(readInt(kFieldNames[i]));
    // This only logs and leaves the stored value as it is; the 1 s comes from
    // PlayerInfo::RecoverInterval, which raises smaller values to 1.
    if (RecoverSeconds() <= 0)
        Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"c_tltime\" must be positive; 1 s is used");
    // Pack numbers start at 1 and slots at 0: "c_iapjb1" fills slot 0, "c_iapjb6" slot 5.
    for (int pack = 1; pack <= 6; ++pack) {
        std::string name = "c_iapjb" + std::to_string(pack);
        const Json::Value* member = Json::Member(*config, name);
        std::vector<float> values;
        if (member && member->is_array()) {
            // A bad element becomes 0 instead of being dropped, so the elements after it keep
            // their positions.
            for (const auto& element : *member)
                values.push_back(static_cast<float>(readNumber(&element, name)));
        } else {
            Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"" + name + "\" is not an array");
        }
        // Assigned even when the member is not an array, so a repeated Read keeps no values of an
        // earlier one.
        mPlayerIapjb[static_cast<size_t>(pack - 1)] = std::move(values);
    }
}

int PlayerEconomy::EnergyMax() const {
    return MaskedOrZero(mPlayerEnergyMax);
}
void PlayerEconomy::SetEnergyMax(int value) {
    mPlayerEnergyMax = Masked::ToText(value);
}
int PlayerEconomy::RecoverSeconds() const {
    return MaskedOrZero(mPlayerTltTime);
}
void PlayerEconomy::SetRecoverSeconds(int seconds) {
    mPlayerTltTime = Masked::ToText(seconds);
}
// Multiplies back what SetAdPrice divided. This is float arithmetic, so the result may differ from
// the price set in its last digits; do not compare it for equality.
float PlayerEconomy::AdPrice() const {
    return mPlayerAdTl * AppConst::MemeryFloatDisturb;
}
void PlayerEconomy::SetAdPrice(float price) {
    mPlayerAdTl = price / AppConst::MemeryFloatDisturb;
}
int PlayerEconomy::AdGold() const {
    return MaskedOrZero(mPlayerAdGold);
}
int PlayerEconomy::Grl() const {
    return MaskedOrZero(mPlayerGrl);
}
int PlayerEconomy::Gfu() const {
    return MaskedOrZero(mPlayerGfu);
}
int PlayerEconomy::Relive() const {
    return MaskedOrZero(mPlayerRelive);
}
int PlayerEconomy::Rtime() const {
    return MaskedOrZero(mPlayerRtime);
}
int PlayerEconomy::Rnum() const {
    return MaskedOrZero(mPlayerRnum);
}
int PlayerEconomy::Snum() const {
    return MaskedOrZero(mPlayerSnum);
}
int PlayerEconomy::Psc() const {
    return MaskedOrZero(mPlayerPsc);
}
int PlayerEconomy::Ljs() const {
    return MaskedOrZero(mPlayerLjs);
}
int PlayerEconomy::Lhs() const {
    return MaskedOrZero(mPlayerLhs);
}
int PlayerEconomy::Jfqd() const {
    return MaskedOrZero(mPlayerJfqd);
}
int PlayerEconomy::Jbgmtl() const {
    return MaskedOrZero(mPlayerJbgmtl);
}
int PlayerEconomy::Iaptl() const {
    return MaskedOrZero(mPlayerIaptl);
}

const std::vector<float>& PlayerEconomy::Pack(int pack) const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::vector<float> none;
    if (pack < 1 || pack > 6) return none;
    return mPlayerIapjb[static_cast<size_t>(pack - 1)];
}

}  // namespace Game
