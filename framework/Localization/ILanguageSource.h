#pragma once
// Where the words and the player's language choice live. The game data (a layer above the framework)
// registers its word tables and profile as the source at start-up; until then every look-up finds
// nothing. Main thread.
#include <optional>
#include <string>

namespace Game {

class ILanguageSource {
public:
    virtual ~ILanguageSource() = default;
    /// The word of that id in the current language; nothing when the table lacks it.
    virtual std::optional<std::string> GetWord(int textId) const = 0;
    /// The language the player chose (the profile's language code).
    virtual int CurrentLanguage() const = 0;
    /// The language list holds that code.
    virtual bool HasLanguage(int languageId) const = 0;
    /// Makes the language the player's choice and its word table current.
    virtual void SetLanguage(int languageId) = 0;
};

}  // namespace Game
