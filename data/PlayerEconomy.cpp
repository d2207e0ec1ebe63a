#include "data/PlayerEconomy.h"

#include "data/MaskedValue.h"
#include "engine/core/Log.h"
#include "framework/AppConst.h"

namespace Game {

namespace {

int MaskedOrZero(const std::string& text) {
    return text.empty() ? 0 : Masked::FromText(text).value_or(0);
}

constexpr const char* kFieldNames[] = {"c_adgold", "c_grl",    "c_gfu",  "c_relive", "c_rtime",
                                       "c_rnum",   "c_snum",   "c_psc",  "c_ljs",    "c_lhs",
                                       "c_jfqd",   "c_jbgmtl", "c_iaptl"};

void LogBad(const std::string& name, const char* what) {
    Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"" + name + "\" is missing or not " + what +
                       "; 0 is used");
}

}  // namespace

PlayerEconomy::PlayerEconomy() {
    m_EnergyMax = m_RecoverSeconds = Masked::ToText(0);
    for (std::string& field : m_Fields) field = Masked::ToText(0);
}

void PlayerEconomy::Read(const Json::Value* table) {
    const Json::Value* list = table ? Json::Member(*table, "Configdata") : nullptr;
    const Json::Value* config = (list && list->is_array() && !list->empty()) ? &(*list)[0] : nullptr;
    if (!config || !config->is_object()) {
        Engine::Log::Error(
            "PlayerInfo : InitPlayerInfo() : the configuration table has no \"Configdata\" record; "
            "the built-in first-run values are used");
        *this = PlayerEconomy();
        SetEnergyMax(BuiltInEnergyMax);
        SetRecoverSeconds(BuiltInRecoverSeconds);
        m_StartEnergy = BuiltInEnergyMax;
        m_StartCoins = BuiltInCoins;
        return;
    }
    auto readInt = [&](const char* name) {
        const Json::Value* member = Json::Member(*config, name);
        auto value = member ? Json::AsInt32(*member) : std::nullopt;
        if (!value) LogBad(name, "an integer");
        return value.value_or(0);
    };
    auto readNumber = [&](const Json::Value* member, const std::string& name) {
        auto value = member ? Json::AsDouble(*member) : std::nullopt;
        if (!value) LogBad(name, "a number");
        return value.value_or(0.0);
    };

    SetAdPrice(static_cast<float>(readNumber(Json::Member(*config, "c_adtl"), "c_adtl")));
    SetEnergyMax(readInt("c_tlmax"));
    m_StartEnergy = EnergyMax();
    m_StartCoins = readInt("c_gold");
    for (int i = 0; i < Count; ++i)
        m_Fields[static_cast<size_t>(i)] = Masked::ToText(readInt(kFieldNames[i]));
    SetRecoverSeconds(readInt("c_tltime"));
    if (RecoverSeconds() <= 0)
        Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"c_tltime\" must be positive; 1 s is used");
    for (int pack = 1; pack <= 6; ++pack) {
        std::string name = "c_iapjb" + std::to_string(pack);
        const Json::Value* member = Json::Member(*config, name);
        std::vector<float> values;
        if (member && member->is_array()) {
            for (const auto& element : *member)
                values.push_back(static_cast<float>(readNumber(&element, name)));
        } else {
            Engine::Log::Error("PlayerInfo : InitPlayerInfo() : \"" + name + "\" is not an array");
        }
        m_Packs[static_cast<size_t>(pack - 1)] = std::move(values);
    }
}

int PlayerEconomy::Get(Field field) const {
    return MaskedOrZero(m_Fields[static_cast<size_t>(field)]);
}

int PlayerEconomy::EnergyMax() const {
    return MaskedOrZero(m_EnergyMax);
}
void PlayerEconomy::SetEnergyMax(int value) {
    m_EnergyMax = Masked::ToText(value);
}
int PlayerEconomy::RecoverSeconds() const {
    return MaskedOrZero(m_RecoverSeconds);
}
void PlayerEconomy::SetRecoverSeconds(int seconds) {
    m_RecoverSeconds = Masked::ToText(seconds);
}
float PlayerEconomy::AdPrice() const {
    return m_AdPrice * AppConst::MemeryFloatDisturb;
}
void PlayerEconomy::SetAdPrice(float price) {
    m_AdPrice = price / AppConst::MemeryFloatDisturb;
}
int PlayerEconomy::AdGold() const {
    return Get(AdGoldF);
}
int PlayerEconomy::Grl() const {
    return Get(GrlF);
}
int PlayerEconomy::Gfu() const {
    return Get(GfuF);
}
int PlayerEconomy::Relive() const {
    return Get(ReliveF);
}
int PlayerEconomy::Rtime() const {
    return Get(RtimeF);
}
int PlayerEconomy::Rnum() const {
    return Get(RnumF);
}
int PlayerEconomy::Snum() const {
    return Get(SnumF);
}
int PlayerEconomy::Psc() const {
    return Get(PscF);
}
int PlayerEconomy::Ljs() const {
    return Get(LjsF);
}
int PlayerEconomy::Lhs() const {
    return Get(LhsF);
}
int PlayerEconomy::Jfqd() const {
    return Get(JfqdF);
}
int PlayerEconomy::Jbgmtl() const {
    return Get(JbgmtlF);
}
int PlayerEconomy::Iaptl() const {
    return Get(IaptlF);
}

const std::vector<float>& PlayerEconomy::Pack(int pack) const {
    static const std::vector<float> none;
    if (pack < 1 || pack > 6) return none;
    return m_Packs[static_cast<size_t>(pack - 1)];
}

}  // namespace Game
