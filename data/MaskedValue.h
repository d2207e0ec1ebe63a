#pragma once
// Masked values: coins, energy, the level rules and the economy settings never sit in memory (or in the
// save file) as plain numbers. An int is held XOR-ed with AppConst::MemeryDisturb; the profile holds it
// as the decimal text of the masked int. This is obfuscation against casual memory and file edits only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/AppConst.h"

namespace Game {

/// An int held masked. The plain value is only ever produced on the stack by Get.
class MaskedInt {
public:
    MaskedInt() { Set(0); }
    explicit MaskedInt(int32_t plain) { Set(plain); }
    int32_t Get() const { return m_Masked ^ AppConst::MemeryDisturb; }
    void Set(int32_t plain) { m_Masked = plain ^ AppConst::MemeryDisturb; }
    /// The stored form, for tests that check no plain value is held.
    int32_t Raw() const { return m_Masked; }

private:
    int32_t m_Masked;
};

namespace Masked {

inline int32_t Apply(int32_t value) {
    return value ^ AppConst::MemeryDisturb;
}
/// Decimal text of the masked value.
std::string ToText(int32_t plain);
/// Parses masked decimal text and unmasks it; nothing when the text is not a 32-bit decimal integer.
std::optional<int32_t> FromText(std::string_view maskedText);

}  // namespace Masked

}  // namespace Game
