/*
 * Supplies two scope-bound test helpers: a scratch folder that tests fill through Put, and a
 * recorder of log text. Each acquires its resource in the constructor and gives it back in the
 * destructor, so a test that leaves early still cleans up.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "engine/platform/Files.h"

namespace PlatformTest {

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "pool-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        // If mkdtemp fails the path stays empty, and the destructor then removes nothing.
        m_Path = made ? std::string(made) : std::string();
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    // A copy would remove the same folder when the first of the two dies.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_Path; }
    std::string operator/(const std::string& relative) const { return m_Path + "/" + relative; }
    /// Writes a file at `relative`, creating its folders.
    void Put(const std::string& relative, const std::string& content) const {
        std::string full = *this / relative;
        Engine::Files::CreateDirectories(std::filesystem::path(full).parent_path().string());
        Engine::Files::Write(full, content.data(), content.size());
    }

private:
    std::string m_Path;
};

/// Collects log lines of every thread while it lives.
class LogCapture {
public:
    LogCapture() {
        // The hook holds this object's address, so the destructor must remove it before the
        // members go.
        m_Hook = Engine::Log::AddThreadedHook(
            [this](const std::string& text, const std::string&, Engine::LogType) {
                std::lock_guard lock(m_Mutex);
                m_Lines.push_back(text);
            });
    }
    ~LogCapture() { Engine::Log::RemoveHook(m_Hook); }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    int CountContaining(const std::string& part) const {
        std::lock_guard lock(m_Mutex);
        int n = 0;
        // Counts lines, not occurrences: a line holding the part twice adds 1.
        for (const auto& line : m_Lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    int m_Hook = 0;
    // Mutable so that the const readers can lock it against the hook.
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

}  // namespace PlatformTest
