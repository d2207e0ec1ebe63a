#pragma once
// The table description ("Data/table.json" in the package): sizes and places of the cloth, cushions,
// rails, pockets, the balls' colours, the rack and cue-ball spots, the cue and the table camera. The
// table's look is built from it; the game's table code reads the same file. World units; the cloth's
// surface is the plane y = 0, x along the table's length.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Game {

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
    /// Where the computer aims a ball for this pocket: just inside the mouth, on the cloth.
    glm::vec3 aimPoint{0.f};
};

/// A box on the cloth given by its centre, full size and yaw (degrees about y).
struct TableArea {
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};
    float yaw = 0.f;
};

/// Surface of a collider: restitution and sliding friction.
struct TableSurface {
    float bounciness = 0.f;
    float friction = 0.f;
};

/// A curve by its keys (x, value), increasing x; linear between keys, constant outside.
struct TableCurve {
    std::vector<glm::vec2> keys;
    float Evaluate(float x) const;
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
    glm::vec3 centerPoint{0.f};                                           ///< the table's centre on the cloth
    TableArea startCube{{-11.6f, 0.35f, 0.f}, {7.7f, 0.7f, 15.5f}, 0.f};  ///< ball in hand at the break
    TableArea moveCube{{0.f, 0.35f, 0.f}, {31.f, 0.7f, 15.5f}, 0.f};      ///< ball in hand otherwise
    TableSurface ballSurface{0.93f, 0.05f};
    TableSurface cushionSurface{0.8f, 0.2f};
    /// Spin factor by power (0..1) of a stroke, and the share of the spin that bends the cue ball's
    /// path at its scripted first contact, by power.
    TableCurve angularVelocityCurve{{{0.f, 0.f}, {1.f, 1.f}}};
    TableCurve velocityCurve{{{0.f, 0.f}, {1.f, 1.f}}};
    /// The controller's six named scene floats (keys in the file: their own names).
    float airDrag = 0.f;             ///< 0: the ball's default drag applies
    float angularDrag = 0.f;         ///< 0: the default applies
    float targetTurnFactor = 0.5f;   ///< turn-rate factor while the aim is on a legal target
    float preciseTurnFactor = 0.3f;  ///< turn-rate factor of the fine-aim ruler
    float preciseOffset = 5.f;       ///< offset of the fine-aim turning centre
    float fingerMinDistance = 1.5f;  ///< finger distance from the cue ball below which the centre shifts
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
    /// What keeps the file from being played: repeated pocket ids, a cushion (and so its rescue zone)
    /// facing away from the table, a ball-in-hand box not aligned with the table's axes, a missing
    /// pocket or cushion. Empty when it can be played.
    std::string ValidateForPlay() const;
    /// The package's table description path.
    static std::string DefaultPath();
};

}  // namespace Game
