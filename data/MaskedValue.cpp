/*
 * Converts between plain integers and masked decimal text; XOR undoes itself, so both directions
 * use Apply.
 */
#include "data/MaskedValue.h"

#include "data/JsonRead.h"

namespace Game::Masked {

std::string ToText(int32_t plain) {
    return std::to_string(Apply(plain));
}

std::optional<int32_t> FromText(std::string_view maskedText) {
    auto parsed = Json::ParseInt32(maskedText);
    if (!parsed) return std::nullopt;
    return Apply(*parsed);
}

}  // namespace Game::Masked
