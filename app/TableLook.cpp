#include "app/TableLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "app/TableTextures.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"

namespace App {
namespace {
using Engine::Material;
using Engine::Mesh;
using Engine::MeshRenderer;
using Engine::SceneObject;

std::shared_ptr<Material> Lit(const glm::vec3& color, float specular = 0.f, float shininess = 16.f) {
    auto m = std::make_shared<Material>(Engine::ShaderKind::Lit);
    m->color = glm::vec4(color, 1.f);
    m->specular = specular;
    m->shininess = shininess;
    return m;
}

SceneObject& Child(Engine::Engine& engine, const std::string& name, SceneObject* parent, int layer = 0) {
    SceneObject& o = engine.CreateObject(name, parent);
    o.SetLayer(layer);
    return o;
}

/// An upright prism over an outline seen from above (x, z), `height` tall, centred on y = 0.
std::shared_ptr<Mesh> Prism(const std::vector<glm::vec2>& topView, float height) {
    // Extrusion sweeps an x-y outline along z; turn it so the outline lies in x-z and the sweep runs up.
    auto src = Mesh::Extrusion(topView, height);
    auto m = std::make_shared<Mesh>();
    glm::mat4 turn = glm::mat4(glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    // (x, y, z) -> (x, -z, y): outline y becomes z; the sweep (z) becomes -y, symmetric about 0.
    m->Append(*src, turn);
    m->name = "Prism";
    return m;
}

void AddRenderer(SceneObject& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

/// The cloth over the bed, up to the rails, and the table body under it. Returns the half extents of
/// the table's outline in x and z (the rails' outer edges).
glm::vec2 BuildClothAndBody(Engine::Engine& engine, const TableDescription& d, SceneObject& table) {
    SceneObject& cloth = Child(engine, "Cloth", &table, Engine::Layers::Graund);
    // The cloth is flat, so its light is the same everywhere: bake it into the colour and draw it
    // unlit (it covers most of the screen; per-pixel lighting there is the frame's largest cost).
    auto clothMat = std::make_shared<Material>(Engine::ShaderKind::Unlit);
    {
        const glm::vec3 towardsLight =
            -(Engine::Transform::EulerToQuat(d.light.eulerAngles) * glm::vec3(0, 0, 1));
        const glm::vec3 lit =
            d.light.ambient + d.light.color * d.light.intensity * std::max(0.f, towardsLight.y);
        clothMat->color = glm::vec4(lit, 1.f);
    }
    clothMat->mainTexture = TableTextures::Cloth(d.clothColor);
    AddRenderer(cloth, Mesh::Quad(), clothMat);
    cloth.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    cloth.transform().SetLocalScale({d.bedSize.x, d.bedSize.y, 1.f});

    SceneObject& body = Child(engine, "Body", &table);
    AddRenderer(body, Mesh::Box(), Lit(d.railColor * 0.55f));
    glm::vec2 outer = d.bedSize * 0.5f;
    for (const TableBox& rail : d.rails) {
        outer.x = std::max(outer.x, std::abs(rail.center.x) + rail.size.x * 0.5f);
        outer.y = std::max(outer.y, std::abs(rail.center.z) + rail.size.z * 0.5f);
    }
    body.transform().SetLocalPosition({0.f, -1.1f, 0.f});
    body.transform().SetLocalScale({outer.x * 2.f - 0.2f, 2.f, outer.y * 2.f - 0.2f});
    return outer;
}

/// The rubber noses with their jaws cut back towards the pockets.
void BuildCushions(Engine::Engine& engine, const TableDescription& d, SceneObject& table) {
    SceneObject& cushions = Child(engine, "Cushions", &table);
    auto cushionMat = Lit(d.cushionColor, 0.05f, 8.f);
    for (const TableBox& c : d.cushions) {
        SceneObject& o = Child(engine, c.name.empty() ? "Cushion" : c.name, &cushions, Engine::Layers::Wall);
        const float hl = c.size.x * 0.5f, ht = c.size.z * 0.5f;
        std::vector<glm::vec2> outline{{-hl, -ht}, {hl, -ht}, {hl - c.jaw.y, ht}, {-hl + c.jaw.x, ht}};
        AddRenderer(o, Prism(outline, c.size.y), cushionMat);
        o.transform().SetLocalPosition(c.center);
        o.transform().SetLocalEulerAngles({0.f, c.yaw, 0.f});
    }
}

/// The wooden rails, bevelled along their inner top edge. Returns the height of their top.
float BuildRails(Engine::Engine& engine, const TableDescription& d, SceneObject& rails) {
    auto wood = Lit(glm::vec3(1.f), 0.08f, 24.f);
    wood->mainTexture = TableTextures::Wood(d.railColor);
    float railTop = 0.f;
    for (const TableBox& rail : d.rails) {
        SceneObject& o = Child(engine, rail.name.empty() ? "Rail" : rail.name, &rails);
        // A slight bevel along the inner top edge catches the light.
        const bool alongX = rail.size.x >= rail.size.z;
        const float w = alongX ? rail.size.z : rail.size.x, len = alongX ? rail.size.x : rail.size.z;
        const float hw = w * 0.5f, hh = rail.size.y * 0.5f, bevel = std::min(0.25f, w * 0.2f);
        // Cross-section in x (across, +x towards the table's outside) and y, swept along the length.
        std::vector<glm::vec2> section{
            {-hw, -hh},        {hw, -hh},        {hw, hh - bevel * 0.5f}, {hw - bevel * 0.5f, hh},
            {-hw + bevel, hh}, {-hw, hh - bevel}};
        AddRenderer(o, Mesh::Extrusion(section, len), wood);
        o.transform().SetLocalPosition(rail.center);
        // Turn so that +x of the section points away from the table centre.
        float yaw = 0.f;
        if (alongX)
            yaw = rail.center.z > 0 ? -90.f : 90.f;
        else
            yaw = rail.center.x > 0 ? 0.f : 180.f;
        o.transform().SetLocalEulerAngles({0.f, yaw, 0.f});
        railTop = std::max(railTop, rail.center.y + hh);
    }
    return railTop;
}

/// The sights on the rails' tops: three between each two pockets of a long side, three on each short
/// side.
void BuildSights(Engine::Engine& engine, const TableDescription& d, SceneObject& rails, glm::vec2 outer,
                 float railTop) {
    auto sightMat = Lit(d.diamondColor, 0.6f, 48.f);
    auto sightMesh = Mesh::Disc(20);
    const float hx = d.clothSize.x * 0.5f, hz = d.clothSize.y * 0.5f;
    const float railMidX = d.bedSize.x * 0.5f + (outer.x - d.bedSize.x * 0.5f) * 0.5f;
    const float railMidZ = d.bedSize.y * 0.5f + (outer.y - d.bedSize.y * 0.5f) * 0.5f;
    int sight = 0;
    auto addSight = [&](float x, float z) {
        SceneObject& o = Child(engine, "Sight_" + std::to_string(sight++), &rails);
        AddRenderer(o, sightMesh, sightMat);
        o.transform().SetLocalPosition({x, railTop + 0.005f, z});
        o.transform().SetLocalScale(glm::vec3(d.diamondRadius * 2.f));
    };
    for (int k : {-3, -2, -1, 1, 2, 3}) {
        float x = hx * static_cast<float>(k) / 4.f;
        addSight(x, railMidZ);
        addSight(x, -railMidZ);
    }
    for (int k : {-1, 0, 1}) {
        float z = hz * static_cast<float>(k) / 2.f;
        addSight(railMidX, z);
        addSight(-railMidX, z);
    }
}

/// Each pocket's hole and its leather rim, just above the rails' top.
void BuildPockets(Engine::Engine& engine, const TableDescription& d, SceneObject& table, float railTop) {
    SceneObject& pockets = Child(engine, "Pockets", &table);
    auto holeMat = std::make_shared<Material>(Engine::ShaderKind::Unlit);
    holeMat->color = {0.015f, 0.015f, 0.02f, 1.f};
    auto linerMat = Lit({0.11f, 0.09f, 0.08f}, 0.35f, 24.f);
    auto holeMesh = Mesh::Disc(40);
    for (const TablePocket& p : d.pockets) {
        SceneObject& o = Child(engine, "Pocket_" + std::to_string(p.id), &pockets, Engine::Layers::Graund);
        o.transform().SetLocalPosition({p.position.x, 0.f, p.position.z});
        SceneObject& hole = Child(engine, "Hole", &o);
        AddRenderer(hole, holeMesh, holeMat);
        hole.transform().SetLocalPosition({0.f, railTop + 0.02f, 0.f});
        hole.transform().SetLocalScale(glm::vec3(p.radius * 2.f));
        SceneObject& liner = Child(engine, "Liner", &o);
        AddRenderer(liner, Mesh::Ring(p.radius * 2.f - 0.02f, p.radius * 2.f + 0.3f, 40), linerMat);
        liner.transform().SetLocalPosition({0.f, railTop + 0.015f, 0.f});
    }
}

/// The balls in their rack and the cue ball on its spot, each with its blob shadow.
void BuildBalls(Engine::Engine& engine, const TableDescription& d, const std::vector<glm::vec3>& rack,
                TableObjects& out) {
    SceneObject& balls = Child(engine, "Balls", nullptr);
    SceneObject& shadows = Child(engine, "BallShadows", nullptr);
    out.ballsParent = &balls;
    out.shadowsParent = &shadows;
    auto sphere = Mesh::Sphere(32, 16);  // about 25 pixels across from the table camera
    auto quad = Mesh::Quad();
    auto shadowMat = std::make_shared<Material>(Engine::ShaderKind::Unlit);
    shadowMat->color = {0.f, 0.f, 0.f, 0.55f};
    shadowMat->mainTexture = TableTextures::BallShadow();
    shadowMat->MakeTransparent();
    const float r = d.ballRadius;
    const glm::vec3 lightTravel = Engine::Transform::EulerToQuat(d.light.eulerAngles) * glm::vec3(0, 0, 1);
    // Shifted away from the light; half again as far as the light's angle gives, so that the shadow
    // still shows beside the ball from the camera straight above.
    const glm::vec3 shadowShift =
        lightTravel.y < -0.1f ? glm::vec3(lightTravel.x, 0.f, lightTravel.z) * (1.5f * r / -lightTravel.y)
                              : glm::vec3(0.f);
    // Rack order: apex, then the rows; the black sits in the middle of the third row (index 4), and a
    // solid and a stripe take the back corners.
    const int rackOrder[15] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    out.balls.assign(16, nullptr);
    for (const TableBall& b : d.balls) {
        if (b.id < 0 || b.id > 15) continue;
        glm::vec3 pos{d.cueBallSpot.x, r, d.cueBallSpot.z};
        if (b.id != 0) {
            const int* at = std::find(std::begin(rackOrder), std::end(rackOrder), b.id);
            pos = rack[static_cast<size_t>(at - std::begin(rackOrder))];
        }
        SceneObject& o = Child(engine, "Ball_" + std::to_string(b.id), &balls,
                               b.kind == 0 ? Engine::Layers::MainBall : Engine::Layers::Ball);
        auto mat = Lit(glm::vec3(1.f), 0.75f, 90.f);
        mat->mainTexture = TableTextures::Ball(b);
        AddRenderer(o, sphere, mat);
        o.transform().SetLocalPosition(pos);
        o.transform().SetLocalScale(glm::vec3(2.f * r));
        // Turn a number towards the camera above, each ball a little differently.
        float jitter = static_cast<float>((b.id * 37) % 23) - 11.f;
        o.transform().SetLocalEulerAngles({jitter * 1.3f, -90.f + jitter * 4.f, -90.f + jitter});
        out.balls[static_cast<size_t>(b.id)] = &o;

        SceneObject& s = Child(engine, "Shadow_" + std::to_string(b.id), &shadows);
        AddRenderer(s, quad, shadowMat);
        s.transform().SetLocalPosition({pos.x + shadowShift.x, 0.01f, pos.z + shadowShift.z});
        s.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
        s.transform().SetLocalScale(glm::vec3(2.4f));
    }
}

/// The cue behind the cue ball, aiming at the rack, its butt raised over the rail.
void BuildCue(Engine::Engine& engine, const TableDescription& d, TableObjects& out) {
    const float r = d.ballRadius;
    SceneObject& rig = Child(engine, "CueRig", nullptr);
    rig.transform().SetPosition({d.cueBallSpot.x, r, d.cueBallSpot.z});
    rig.transform().SetEulerAngles({0.f, 90.f, 0.f});  // forward +x
    SceneObject& pitch = Child(engine, "VerticalControl", &rig);
    pitch.transform().SetLocalEulerAngles({7.5f, 0.f, 0.f});
    SceneObject& cue = Child(engine, "Cue", &pitch);
    out.cue = &cue;
    struct Piece {
        float length;
        float d0;
        float d1;
        glm::vec3 color;
        float specular;
    };
    const float tip = d.cueTipDiameter, butt = d.cueButtDiameter, len = d.cueLength;
    const float shaftD = tip + (butt - tip) * 0.55f;
    const Piece pieces[] = {
        {0.12f, tip, tip, {0.15f, 0.35f, 0.75f}, 0.1f},                            // chalked tip
        {0.25f, tip, tip * 1.02f, {0.95f, 0.94f, 0.9f}, 0.5f},                     // ferrule
        {len * 0.55f, tip * 1.02f, shaftD, {0.86f, 0.72f, 0.50f}, 0.35f},          // maple shaft
        {0.18f, shaftD, shaftD, {0.08f, 0.08f, 0.08f}, 0.6f},                      // joint ring
        {len * 0.45f - 0.75f, shaftD, butt * 0.96f, {0.30f, 0.11f, 0.06f}, 0.5f},  // butt
        {0.2f, butt, butt, {0.05f, 0.05f, 0.05f}, 0.3f},                           // bumper
    };
    float z = -d.cueTipOffset;  // the tip end, measured back along -z from the cue ball's centre
    for (const Piece& piece : pieces) {
        SceneObject& o = Child(engine, "CuePiece", &cue);
        // The frustum's base (y = -0.5) turns to +z, the end towards the ball.
        AddRenderer(o, Mesh::Frustum(piece.d0 / piece.d1, 1.f, 24), Lit(piece.color, piece.specular, 40.f));
        o.transform().SetLocalPosition({0.f, 0.f, z - piece.length * 0.5f});
        o.transform().SetLocalEulerAngles({-90.f, 0.f, 0.f});
        o.transform().SetLocalScale({piece.d1, piece.length, piece.d1});
        z -= piece.length;
    }
}

/// The table camera and the light; the description's ambient light goes to the renderer.
void BuildCameraAndLight(Engine::Engine& engine, const TableDescription& d, TableObjects& out) {
    SceneObject& cam = Child(engine, "TableCamera", nullptr);
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<Engine::Camera>();
    camera.SetOrthographic(d.camera.orthographic);
    camera.SetOrthographicSize(d.camera.orthographicSize);
    camera.SetFieldOfView(d.camera.fieldOfView);
    camera.SetNearClipPlane(d.camera.nearClip);
    camera.SetFarClipPlane(d.camera.farClip);
    camera.SetBackgroundColor(glm::vec4(d.camera.background, 1.f));
    cam.transform().SetPosition(d.camera.position);
    cam.transform().SetEulerAngles(d.camera.eulerAngles);
    out.camera = &cam;

    SceneObject& light = Child(engine, "Light", nullptr);
    auto& l = light.AddComponent<Engine::Light>();
    l.SetColor(d.light.color);
    l.SetIntensity(d.light.intensity);
    light.transform().SetEulerAngles(d.light.eulerAngles);
    if (auto* gfx = Engine::GfxModule::Current()) gfx->renderSettings().ambientLight = d.light.ambient;
    out.light = &light;
}

}  // namespace

std::vector<glm::vec3> TableLook::RackPositions(const TableDescription& d) {
    const float r = d.ballRadius, gap = d.rackGap;
    const float pitch = 2.f * r + gap;
    std::vector<glm::vec3> out;
    for (int row = 0; row < 5; ++row) {
        for (int k = 0; k <= row; ++k) {
            float x = d.rackSpot.x + static_cast<float>(row) * pitch * std::sqrt(3.f) * 0.5f;
            float z = d.rackSpot.z + (static_cast<float>(k) - static_cast<float>(row) * 0.5f) * pitch;
            out.push_back({x, r, z});
        }
    }
    return out;
}

TableObjects TableLook::Build(Engine::Engine& engine, const TableDescription& d) {
    TableObjects out;
    SceneObject& table = Child(engine, "Table", nullptr);
    out.table = &table;
    const glm::vec2 outer = BuildClothAndBody(engine, d, table);
    BuildCushions(engine, d, table);
    SceneObject& rails = Child(engine, "Rails", &table);
    const float railTop = BuildRails(engine, d, rails);
    BuildSights(engine, d, rails, outer, railTop);
    BuildPockets(engine, d, table, railTop);
    BuildBalls(engine, d, RackPositions(d), out);
    BuildCue(engine, d, out);
    BuildCameraAndLight(engine, d, out);
    return out;
}

}  // namespace App
