#pragma once
// The table description ("Data/table.json" in the package): sizes and places of the cloth, cushions,
// rails, pockets, the balls' colours, the rack and cue-ball spots, the cue and the table camera. The
// table's look is built from it; the game's table code reads the same file. World units; the cloth's
// surface is the plane y = 0, x along the table's length.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace App {

struct TableBox {
    std::string name;
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};  ///< cushions: length, height, thickness in their own frame
    float yaw = 0.f;      ///< degrees about y; a cushion's forward (+z) faces into the table
    glm::vec2 jaw{0.f};   ///< cushions: how much shorter the nose is at the local -x and +x ends
    std::string clip;
};

struct TablePocket {
    int id = 0;
    glm::vec3 position{0.f};
    float radius = 0.8f;
    std::vector<glm::vec3> dropPath;
};

struct TableBall {
    int id = 0;
    int kind = 1;  ///< 0 cue ball, 1 solid, 2 black, -1 stripe
    glm::vec3 color{1.f};
    int number = 0;
};

struct TableDescription {
    float ballRadius = 0.35f;
    glm::vec2 clothSize{31.f, 15.5f};  ///< playing area between the cushion noses
    glm::vec2 bedSize{32.6f, 17.1f};   ///< cloth under the cushions, up to the rails
    glm::vec3 clothColor{0.1f, 0.5f, 0.26f};
    glm::vec3 cushionColor{0.08f, 0.42f, 0.21f};
    std::vector<TableBox> cushions;
    glm::vec3 railColor{0.36f, 0.17f, 0.07f};
    std::vector<TableBox> rails;
    glm::vec3 diamondColor{0.93f, 0.89f, 0.75f};
    float diamondRadius = 0.14f;
    std::vector<TablePocket> pockets;
    std::vector<TableBall> balls;
    glm::vec3 rackSpot{7.75f, 0.f, 0.f};
    glm::vec3 cueBallSpot{-7.75f, 0.f, 0.f};
    float rackGap = 0.011f;
    float cueLength = 17.5f, cueTipDiameter = 0.17f, cueButtDiameter = 0.36f, cueTipOffset = 0.45f;
    struct Camera {
        bool orthographic = true;
        glm::vec3 position{0.f, 30.f, 0.f};
        glm::vec3 eulerAngles{90.f, 0.f, 0.f};
        float orthographicSize = 10.4f;
        float fieldOfView = 40.f;
        float nearClip = 1.f, farClip = 100.f;
        glm::vec3 background{0.09f, 0.09f, 0.11f};
    } camera;
    struct Light {
        glm::vec3 eulerAngles{68.f, -25.f, 0.f};
        glm::vec3 color{1.f};
        float intensity = 0.85f;
        glm::vec3 ambient{0.38f};
    } light;

    /// Parses the JSON text. Bad or missing fields keep their defaults and are logged with the file's
    /// name; nothing when the text is not a JSON object.
    static std::optional<TableDescription> Parse(const std::string& json, const std::string& fileName);
    /// Reads and parses the file; nothing (and a log line) when it cannot be read.
    static std::optional<TableDescription> Load(const std::string& path);
    /// The package's table description path.
    static std::string DefaultPath();
};

}  // namespace App
