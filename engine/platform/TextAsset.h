#pragma once
// A text or binary file of the package ("Data/Globaldata", "Data/Levelinfo.bytes").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Asset.h"

namespace Engine {

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::vector<std::uint8_t> bytes) : m_Bytes(std::move(bytes)) {}
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    /// The bytes as text (no decoding: UTF-8 in, UTF-8 out).
    std::string text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }

    // ---- kind description for Resources ----
    static std::vector<std::string> FileExtensions() { return {".txt", ".json", ".bytes"}; }
    static std::shared_ptr<TextAsset> LoadFromFile(const std::string& file);

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace Engine
