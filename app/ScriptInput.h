#pragma once
// A script of touches and keys for the launcher's --input: one line each, the frame number (from 1),
// then `down X Y`, `move X Y`, `up X Y` (finger 0, in the 1920x1080 design coordinates, origin at the
// bottom left) or `key NAME` (pressed and released: Space, Return, Escape, Tab, Backspace, Up, Down,
// Left, Right, A, D, S, W). Empty lines and lines starting with # are skipped.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace App {

class ScriptInput {
public:
    struct Action {
        int frame = 0;
        enum class Kind { Down, Move, Up, Key } kind = Kind::Down;
        glm::vec2 point{0.f};  ///< design coordinates
        int key = 0;           ///< Engine::Key value
    };

    /// Parses the text; nothing, with the line and the reason in `error`, on a bad line.
    static std::optional<ScriptInput> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptInput> Load(const std::string& path, std::string& error);

    /// Queues the actions of `frame` into the engine's input for a window of that size.
    void Feed(int frame, int width, int height);

    const std::vector<Action>& actions() const { return m_Actions; }

private:
    std::vector<Action> m_Actions;  ///< in frame order
    size_t m_Next = 0;
};

}  // namespace App
