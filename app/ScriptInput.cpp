/*
 * Reads a script of timed touches and keys and replays it into the engine's input. Load takes the
 * text from a file and passes it to Parse, which stops at the first bad line or returns the
 * actions sorted by frame. Feed then walks that list with a cursor that only moves forward, so it
 * expects frame numbers that do not go back, and an action it has sent is not sent again by the
 * same object.
 */
#include "app/ScriptInput.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/gfx/Input.h"

namespace App {
namespace {

// Names match exactly, including case: "Space" is found, "space" is not. A key that scripts should
// be able to press needs a row in this table.
std::optional<int> KeyByName(const std::string& name) {
    using Engine::Key;
    static const std::pair<const char*, Key> kKeys[] = {{"Space", Key::Space},
                                                        {"Return", Key::Return},
                                                        {"Escape", Key::Escape},
                                                        {"Tab", Key::Tab},
                                                        {"Backspace", Key::Backspace},
                                                        {"Up", Key::Up},
                                                        {"Down", Key::Down},
                                                        {"Left", Key::Left},
                                                        {"Right", Key::Right},
                                                        {"A", Key::A},
                                                        {"D", Key::D},
                                                        {"S", Key::S},
                                                        {"W", Key::W}};
    for (const auto& [n, k] : kKeys)
        if (name == n) return static_cast<int>(k);
    return std::nullopt;
}

/// A word of the script as an error message shows it: a long one is cut to a short prefix.
std::string Shown(const std::string& word) {
    // A word of exactly 40 characters is shown whole; one of 50 becomes its first 40 followed by
    // "... (50 characters)".
    constexpr size_t kLongest = 40;
    return word.size() <= kLongest
               ? word
               : word.substr(0, kLongest) + "... (" + std::to_string(word.size()) + " characters)";
}

}  // namespace

std::optional<ScriptInput> ScriptInput::Parse(const std::string& text, std::string& error) {
    ScriptInput script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the file.
        ++number;
        std::istringstream in(line);
        std::string first;
        // Extraction passes over leading blanks, so a line of spaces counts as empty and an
        // indented # still starts a comment.
        if (!(in >> first) || first[0] == '#') continue;
        Action a;
        std::string verb;
        // Fills `error` and returns the empty result in one step, so each failed check is a single
        // return. It reads `number` by reference and thus names the current line.
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        try {
            size_t used = 0;
            // stoi throws when the text starts with no number or the number does not fit an int,
            // which the catch below turns into the same message. It also stops quietly at a tail:
            // for "12x" `used` is 2 while the size is 3, so the comparison is what rejects it.
            a.frame = std::stoi(first, &used);
            if (used != first.size() || a.frame < 1)
                return bad("the frame number must be a whole number from 1");
        } catch (const std::exception&) {
            return bad("the frame number must be a whole number from 1");
        }
        if (!(in >> verb)) return bad("an action must follow the frame number");
        if (verb == "key") {
            std::string name;
            if (!(in >> name)) return bad("key needs a name");
            auto key = KeyByName(name);
            if (!key) return bad("unknown key " + Shown(name));
            a.kind = Action::Kind::Key;
            a.key = *key;
        } else if (verb == "down" || verb == "move" || verb == "up") {
            if (!(in >> a.point.x >> a.point.y)) return bad(Shown(verb) + " needs X and Y");
            a.kind = verb == "down"   ? Action::Kind::Down
                     : verb == "move" ? Action::Kind::Move
                                      : Action::Kind::Up;
        } else {
            return bad("unknown action " + Shown(verb));
        }
        // A complete action must end its line: "down 10 20 30" is refused with the 30 named as
        // unexpected.
        std::string rest;
        if (in >> rest) return bad("unexpected \"" + Shown(rest) + "\"");
        script.m_Actions.push_back(a);
    }
    // Lines may be written in any frame order, but Feed stops at the first action that lies ahead.
    // The stable sort keeps the written order within a frame, so a down and an up both on frame 5
    // are still sent as down, then up.
    std::stable_sort(script.m_Actions.begin(), script.m_Actions.end(),
                     [](const Action& x, const Action& y) { return x.frame < y.frame; });
    return script;
}

std::optional<ScriptInput> ScriptInput::Load(const std::string& path, std::string& error) {
    // With an error code the folder test does not throw; a path that does not exist gives false
    // here and is reported when the open below fails.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        // A folder opens as a stream that reads nothing: the run would go on with no actions.
        error = "cannot read " + path + ": it is a folder, not a script";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

void ScriptInput::Feed(int frame, int width, int height) {
    using Engine::Input;
    // Each axis is scaled on its own from design coordinates to the window: at 960x540 both
    // factors are 0.5, and the point (400, 300) arrives as (200, 150).
    const glm::vec2 scale{static_cast<float>(width) / 1920.f, static_cast<float>(height) / 1080.f};
    // Comparing with <= also sends actions whose frame was passed over: if the calls go from frame
    // 3 to frame 6, those of 4 and 5 go out at 6, in order.
    while (m_Next < m_Actions.size() && m_Actions[m_Next].frame <= frame) {
        const Action& a = m_Actions[m_Next++];
        switch (a.kind) {
            case Action::Kind::Down:
                Input::InjectTouch(0, Engine::TouchPhase::Began, a.point * scale);
                break;
            case Action::Kind::Move:
                Input::InjectTouch(0, Engine::TouchPhase::Moved, a.point * scale);
                break;
            case Action::Kind::Up:
                Input::InjectTouch(0, Engine::TouchPhase::Ended, a.point * scale);
                break;
            case Action::Kind::Key:
                // Press and release go in within one call, so a script has no way to hold a key
                // over several frames.
                Input::InjectKey(static_cast<Engine::Key>(a.key), true);
                Input::InjectKey(static_cast<Engine::Key>(a.key), false);
                break;
        }
    }
}

}  // namespace App
