#pragma once
// A fresh folder under the system's temp folder, made for one test and removed with everything in it
// at the end of it. Each is made by mkdtemp, so parallel test processes never share one.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace TestSupport {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pool-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_Path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::string str() const { return m_Path.string(); }
    /// The path of `relative` inside the folder.
    std::string operator/(const std::string& relative) const { return (m_Path / relative).string(); }
    /// Writes a file at `relative`, creating its folders.
    void Put(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full = m_Path / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace TestSupport
