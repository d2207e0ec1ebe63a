#pragma once
// Persistent key-value preferences: a JSON file in the persistent data folder ("prefs.json").
// Values live in memory from the first access; Save (and SaveIfDirty) writes the file atomically, so a
// crash never leaves it half written. A damaged file is moved aside to "prefs.json.bad", reported with
// one log line, and the store starts empty. Meant for the main thread; a mutex guards it anyway.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace Engine {

class Preferences {
public:
    /// A preference file larger than this is damaged (moved aside like any other damaged file).
    static constexpr std::int64_t MaxFileBytes = 4 << 20;

    /// The stored int, or `defaultValue` when the key is absent or holds another kind of value.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the store to its file now (atomically). False, with a log line, when it cannot.
    static bool Save();
    /// Saves when something changed since the last load or save.
    static bool SaveIfDirty();

    /// The file in use: persistentDataPath() + "/prefs.json".
    static std::string FilePath();
    /// Forgets the values in memory without saving; the next access reads the file again (a restart,
    /// or a change of persistent data folder).
    static void Reload();
};

/// Saves unsaved preferences when the engine shuts down (the launcher adds it; tests do not).
class PreferencesSaver final : public EngineModule {
public:
    ~PreferencesSaver() override { Preferences::SaveIfDirty(); }
};

}  // namespace Engine
