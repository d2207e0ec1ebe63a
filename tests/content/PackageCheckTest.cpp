// The built package: each file the game reads is its source, scrambled where the game unscrambles it, and
// the economy table holds values a player finds fair.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ContentFiles.h"
#include "framework/AppConst.h"

namespace ContentCheck {
namespace {
namespace fs = std::filesystem;

fs::path Package() {
    return BuildDir() / "package";
}

std::string Unscramble(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ AppConst::DataKey);
    return bytes;
}

struct Shipped {
    const char* source;  // under content/data
    std::string output;  // under the package
    bool scrambled;
};

TEST(PackageCheck, ShippedFilesAreTheirSources) {
    std::vector<Shipped> files = {
        {"Levelinfo.json", "Data/Levelinfo.bytes", true},
        {"Configdata.json", "Data/Configdata.bytes", true},
        {"Globaldata.json", "Data/Globaldata", false},
        {"level.json", "StreamingAssets/Data/level.json", false},
    };
    const Json global = ReadJson(DataDir() / "Globaldata.json");
    for (const auto& rec : global.at("Globaldata")) {
        const int id = rec.at("ID").get<int>();
        if (id >= 10001) files.push_back({nullptr, "Data/words/" + std::to_string(id), false});
    }
    for (const auto& f : files) {
        const fs::path out = Package() / f.output;
        ASSERT_TRUE(fs::exists(out)) << out << " was not built";
        const std::string source = f.source
                                       ? ReadText(DataDir() / f.source)
                                       : ReadText(DataDir() / "words" / (out.filename().string() + ".json"));
        const std::string shipped = ReadText(out);
        // Compared as a whole; the texts are long, so the message names the file only.
        EXPECT_TRUE((f.scrambled ? Unscramble(shipped) : shipped) == source)
            << f.output << " is not its source " << (f.source ? f.source : out.filename().string() + ".json")
            << "; rebuild the target content_data";
        if (f.scrambled) {
            EXPECT_NE(shipped, source) << f.output << " is not scrambled";
        }
    }
}

Json Config() {
    const Json file = ReadJson(DataDir() / "Configdata.json");
    return file.at("Configdata").at(0);
}

TEST(PackageCheck, EconomyValuesArePresentAndFair) {
    const Json c = Config();
    for (const char* key :
         {"c_tlmax", "c_gold", "c_adgold", "c_grl", "c_gfu", "c_relive", "c_rtime", "c_rnum", "c_snum",
          "c_tltime", "c_psc", "c_ljs", "c_lhs", "c_jfqd", "c_jbgmtl", "c_iaptl"})
        ASSERT_TRUE(c.contains(key) && AsInt(c[key])) << key << " must be an integer";
    ASSERT_TRUE(c.contains("c_adtl") && AsNumber(c["c_adtl"]));
    auto v = [&](const char* key) { return *AsInt(c[key]); };
    EXPECT_GT(v("c_tltime"), 0) << "energy must come back over time";
    EXPECT_GE(v("c_tlmax"), 3);
    EXPECT_GE(v("c_gold"), v("c_relive")) << "a new player can afford one relive";
    EXPECT_GE(v("c_gold"), v("c_gfu"));
    EXPECT_LT(v("c_gfu"), v("c_relive")) << "taking back one stroke costs less than a relive";
    EXPECT_GT(v("c_jbgmtl"), 1) << "buying energy for coins gives more than one point";
    EXPECT_GT(*AsNumber(c["c_adtl"]), 0.0);
    // The table grants one cue or 30 seconds on a relive; the offer shows these two values.
    EXPECT_EQ(v("c_rnum"), 1);
    EXPECT_EQ(v("c_rtime"), 30);
}

TEST(PackageCheck, CoinPacksCreditTheirBonusAndTheFirstIsTheBestDeal) {
    const Json c = Config();
    double previousRate = 1e18;
    for (int i = 1; i <= 6; ++i) {
        const std::string key = "c_iapjb" + std::to_string(i);
        ASSERT_TRUE(c.contains(key) && c[key].is_array() && c[key].size() == 4) << key;
        const double src = *AsNumber(c[key][0]), bonus = *AsNumber(c[key][1]);
        const double dest = *AsNumber(c[key][2]), price = *AsNumber(c[key][3]);
        EXPECT_GT(src, 0) << key;
        EXPECT_TRUE(bonus >= 0 && bonus < 1) << key << ": the bonus is a fraction (0.2 shows +20%)";
        EXPECT_NEAR(dest, std::floor(src * (1 + bonus) + 0.5), 1.0) << key << " credits other than it shows";
        EXPECT_GT(price, 0) << key;
        // The shop flags the first pack as the best deal: coins per unit of money fall from pack 1 to 6.
        const double rate = dest / price;
        EXPECT_LE(rate, previousRate) << key << " is a better deal than the pack before it";
        previousRate = rate;
    }
}

}  // namespace
}  // namespace ContentCheck
