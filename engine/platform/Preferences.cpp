#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Paths.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

struct PrefState {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::string path;  ///< the file the values were read from
    Json values = Json::object();
};

PrefState& State() {
    static PrefState* state = new PrefState();  // never destroyed: the saver module may run late in exit
    return *state;
}

bool Storable(const Json& v) {
    return v.is_number_integer() || v.is_number_float() || v.is_string();
}

/// Reads the file into the state. Returns a sentence to log (outside the lock), or empty.
std::string LoadLocked(PrefState& s) {
    s.loaded = true;
    s.dirty = false;
    s.values = Json::object();
    s.path = Preferences::FilePath();
    if (std::optional<std::int64_t> size = Files::Size(s.path); size && *size > Preferences::MaxFileBytes) {
        // Reading it would cost the start-up its memory and time; no store of the game is that large.
        std::optional<std::string> aside = Files::MoveAside(s.path);
        return Format(
            "Preferences: the preference file {0} is damaged ({1} bytes, more than {2}); {3}, using "
            "defaults",
            s.path, *size, Preferences::MaxFileBytes,
            aside ? "kept it as " + *aside : std::string("could not move it aside"));
    }
    auto text = Files::ReadText(s.path, Preferences::MaxFileBytes);
    if (!text) return {};  // no file yet: a first run
    Json parsed;
    std::string why = "not a JSON object";
    try {
        parsed = JsonReader::Parse<Json>(*text);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!parsed.is_object()) {
        // Keep the damaged file for inspection instead of overwriting it at the next save.
        // An earlier damaged copy is not overwritten: the first free of ".bad", ".bad1" ... ".bad9".
        std::optional<std::string> aside = Files::MoveAside(s.path);
        return Format("Preferences: the preference file {0} is damaged ({1} bytes: {2}); {3}, using defaults",
                      s.path, text->size(), why,
                      aside ? "kept it as " + *aside : std::string("could not move it aside"));
    }
    int dropped = 0;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (Storable(it.value()))
            s.values[it.key()] = it.value();
        else
            ++dropped;
    }
    if (dropped > 0) {
        s.dirty = true;
        return Format("Preferences: dropped {0} value(s) of unknown kind from {1}", dropped, s.path);
    }
    return {};
}

/// Runs `fn` on the loaded state under the lock, and logs what the load reported afterwards.
template <class F>
auto WithState(F&& fn) {
    PrefState& s = State();
    std::string message;
    std::unique_lock lock(s.mutex);
    if (!s.loaded) message = LoadLocked(s);
    struct LogAfter {
        std::string& text;
        std::unique_lock<std::mutex>& lock;
        ~LogAfter() {
            lock.unlock();
            if (!text.empty()) Log::Warning(text);
        }
    } after{message, lock};
    return fn(s);
}

const Json* Find(PrefState& s, std::string_view key) {
    auto it = s.values.find(std::string(key));
    return it == s.values.end() ? nullptr : &*it;
}

void Set(std::string_view key, Json value) {
    WithState([&](PrefState& s) {
        s.values[std::string(key)] = std::move(value);
        s.dirty = true;
        return 0;
    });
}

}  // namespace

std::string Preferences::FilePath() {
    return Paths::persistentDataPath() + "/prefs.json";
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return WithState([&](PrefState& s) {
        const Json* v = Find(s, key);
        if (!v || !v->is_number_integer()) return defaultValue;
        auto n = v->get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
        return static_cast<int>(n);
    });
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, Json(value));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return WithState([&](PrefState& s) {
        const Json* v = Find(s, key);
        if (!v || !v->is_number_float()) return defaultValue;
        return static_cast<float>(v->get<double>());
    });
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; such a value would come back as null. Store it as 0.
    Set(key, Json(std::isfinite(value) ? static_cast<double>(value) : 0.0));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return WithState([&](PrefState& s) {
        const Json* v = Find(s, key);
        if (!v || !v->is_string()) return std::string(defaultValue);
        return v->get<std::string>();
    });
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, Json(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) {
    return WithState([&](PrefState& s) { return Find(s, key) != nullptr; });
}

void Preferences::DeleteKey(std::string_view key) {
    WithState([&](PrefState& s) {
        if (s.values.erase(std::string(key)) > 0) s.dirty = true;
        return 0;
    });
}

void Preferences::DeleteAll() {
    WithState([&](PrefState& s) {
        s.values = Json::object();
        s.dirty = true;
        return 0;
    });
}

bool Preferences::Save() {
    std::string failure;
    bool ok = WithState([&](PrefState& s) {
        // error_handler::replace: a string with broken UTF-8 must not make the whole save throw.
        std::string text = s.values.dump(2, ' ', false, Json::error_handler_t::replace);
        text += '\n';
        if (!Files::WriteAtomically(s.path, text)) {
            failure = s.path;
            return false;
        }
        s.dirty = false;
        return true;
    });
    if (!ok) Log::Error(Format("Preferences.Save: cannot write the preference file {0}", failure));
    return ok;
}

bool Preferences::SaveIfDirty() {
    bool dirty = WithState([](PrefState& s) { return s.dirty; });
    return dirty ? Save() : true;
}

void Preferences::Reload() {
    PrefState& s = State();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.values = Json::object();
}

}  // namespace Engine
