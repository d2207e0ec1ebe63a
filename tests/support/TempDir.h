#pragma once
// A fresh folder under the system's temp folder, removed with everything in it at the end of the test.
#include <filesystem>
#include <random>
#include <string>

namespace TestSupport {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        m_Path = std::filesystem::temp_directory_path() /
                 ("pool-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_Path; }
    std::string str() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

}  // namespace TestSupport
