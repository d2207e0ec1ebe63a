#include "table/TableLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "table/TableTextures.h"

namespace Game {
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

}  // namespace

const std::vector<int>& TableLook::RackOrder() {
    // Apex, then the rows; the black sits in the middle of the third row (index 4), and a solid and a
    // stripe take the back corners.
    static const std::vector<int> order{1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    return order;
}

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

namespace {}  // namespace

float TableLook::RailTop(const TableDescription& d) {
    float top = 0.f;
    for (const TableBox& rail : d.rails) top = std::max(top, rail.center.y + rail.size.y * 0.5f);
    return top;
}

glm::vec2 TableLook::OuterHalfSize(const TableDescription& d) {
    float outerX = d.bedSize.x * 0.5f, outerZ = d.bedSize.y * 0.5f;
    for (const TableBox& rail : d.rails) {
        outerX = std::max(outerX, std::abs(rail.center.x) + rail.size.x * 0.5f);
        outerZ = std::max(outerZ, std::abs(rail.center.z) + rail.size.z * 0.5f);
    }
    return {outerX, outerZ};
}

TableObjects TableLook::Build(Engine::Engine& engine, const TableDescription& d) {
    TableObjects out;
    BuildTable(engine, d, out);
    BuildBallParents(engine, d, out);
    const std::vector<glm::vec3> rack = RackPositions(d);
    const std::vector<int>& order = RackOrder();
    out.balls.assign(16, nullptr);
    for (const TableBall& b : d.balls) {
        if (b.id < 0 || b.id > 15) continue;
        glm::vec3 pos{d.cueBallSpot.x, d.ballRadius, d.cueBallSpot.z};
        if (b.id != 0) {
            auto at = std::find(order.begin(), order.end(), b.id);
            pos = rack[static_cast<size_t>(at - order.begin())];
        }
        out.balls[static_cast<size_t>(b.id)] = BuildBall(engine, d, b, pos, out).ball;
    }
    BuildCue(engine, d, out);
    out.cue->transform().SetLocalPosition({0.f, 0.f, -d.ballRadius});  // at the strike point
    out.camera = &BuildCamera(engine, d);
    out.light = &BuildLight(engine, d);
    return out;
}

void TableLook::BuildTable(Engine::Engine& engine, const TableDescription& d, TableObjects& out) {
    SceneObject& table = Child(engine, "Table", nullptr);
    out.table = &table;
    BuildCloth(engine, d, table);
    BuildCushions(engine, d, table, out);
    BuildRails(engine, d, table, out);
    BuildPockets(engine, d, table, out);
}

void TableLook::BuildCloth(Engine::Engine& engine, const TableDescription& d, SceneObject& table) {
    using Engine::Layers;
    SceneObject& cloth = Child(engine, "Cloth", &table, Layers::Graund);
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
    clothMat->mainTexture = TableTextures::SharedCloth(d.clothColor);
    AddRenderer(cloth, Mesh::Quad(), clothMat);
    cloth.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    cloth.transform().SetLocalScale({d.bedSize.x, d.bedSize.y, 1.f});

    SceneObject& body = Child(engine, "Body", &table);
    AddRenderer(body, Mesh::Box(), Lit(d.railColor * 0.55f));
    const glm::vec2 outer = OuterHalfSize(d);
    body.transform().SetLocalPosition({0.f, -1.1f, 0.f});
    body.transform().SetLocalScale({outer.x * 2.f - 0.2f, 2.f, outer.y * 2.f - 0.2f});
}

void TableLook::BuildCushions(Engine::Engine& engine, const TableDescription& d, SceneObject& table,
                              TableObjects& out) {
    using Engine::Layers;
    // Rubber noses with their jaws cut back towards the pockets.
    SceneObject& cushions = Child(engine, "Cushions", &table);
    auto cushionMat = Lit(d.cushionColor, 0.05f, 8.f);
    for (const TableBox& c : d.cushions) {
        SceneObject& o = Child(engine, c.name.empty() ? "Cushion" : c.name, &cushions, Layers::Wall);
        const float hl = c.size.x * 0.5f, ht = c.size.z * 0.5f;
        std::vector<glm::vec2> outline{{-hl, -ht}, {hl, -ht}, {hl - c.jaw.y, ht}, {-hl + c.jaw.x, ht}};
        AddRenderer(o, Prism(outline, c.size.y), cushionMat);
        o.transform().SetLocalPosition(c.center);
        o.transform().SetLocalEulerAngles({0.f, c.yaw, 0.f});
        out.cushions.push_back(&o);
    }
}

void TableLook::BuildRails(Engine::Engine& engine, const TableDescription& d, SceneObject& table,
                           TableObjects& out) {
    auto wood = Lit(glm::vec3(1.f), 0.08f, 24.f);
    wood->mainTexture = TableTextures::SharedWood(d.railColor);
    SceneObject& rails = Child(engine, "Rails", &table);
    const float railTop = RailTop(d);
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
        out.rails.push_back(&o);
    }
    // The sights, halfway across the rails.
    auto sightMat = Lit(d.diamondColor, 0.6f, 48.f);
    auto sightMesh = Mesh::Disc(20);
    const glm::vec2 outer = OuterHalfSize(d);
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

void TableLook::BuildPockets(Engine::Engine& engine, const TableDescription& d, SceneObject& table,
                             TableObjects& out) {
    using Engine::Layers;
    // The hole and its leather rim.
    SceneObject& pockets = Child(engine, "Pockets", &table);
    auto holeMat = std::make_shared<Material>(Engine::ShaderKind::Unlit);
    holeMat->color = {0.015f, 0.015f, 0.02f, 1.f};
    auto linerMat = Lit({0.11f, 0.09f, 0.08f}, 0.35f, 24.f);
    auto holeMesh = Mesh::Disc(40);
    const float railTop = RailTop(d);
    for (const TablePocket& p : d.pockets) {
        SceneObject& o = Child(engine, "Pocket_" + std::to_string(p.id), &pockets, Layers::Graund);
        o.transform().SetLocalPosition({p.position.x, 0.f, p.position.z});
        SceneObject& hole = Child(engine, "Hole", &o);
        AddRenderer(hole, holeMesh, holeMat);
        hole.transform().SetLocalPosition({0.f, railTop + 0.02f, 0.f});
        hole.transform().SetLocalScale(glm::vec3(p.radius * 2.f));
        SceneObject& liner = Child(engine, "Liner", &o);
        AddRenderer(liner, Mesh::Ring(p.radius * 2.f - 0.02f, p.radius * 2.f + 0.3f, 40), linerMat);
        liner.transform().SetLocalPosition({0.f, railTop + 0.015f, 0.f});
        out.pockets.push_back(&o);
    }
}

void TableLook::BuildBallParents(Engine::Engine& engine, const TableDescription& d, TableObjects& out) {
    SceneObject& balls = Child(engine, "Balls", nullptr);
    SceneObject& shadows = Child(engine, "BallShadows", nullptr);
    const float r = d.ballRadius;
    const glm::vec3 lightTravel = Engine::Transform::EulerToQuat(d.light.eulerAngles) * glm::vec3(0, 0, 1);
    // Shifted away from the light; half again as far as the light's angle gives, so that the shadow
    // still shows beside the ball from the camera straight above.
    const glm::vec3 shift = lightTravel.y < -0.1f
                                ? glm::vec3(lightTravel.x, 0.f, lightTravel.z) * (1.5f * r / -lightTravel.y)
                                : glm::vec3(0.f);
    shadows.transform().SetPosition({shift.x, 0.01f, shift.z});
    out.ballsParent = &balls;
    out.shadowsParent = &shadows;
}

BallLook TableLook::BuildBall(Engine::Engine& engine, const TableDescription& d, const TableBall& b,
                              const glm::vec3& pos, const TableObjects& parents) {
    using Engine::Layers;
    // Shared by every ball: one sphere (about 25 pixels across from the table camera), one shadow.
    static std::weak_ptr<Mesh> s_Sphere;
    static std::weak_ptr<Material> s_ShadowMat;
    auto sphere = s_Sphere.lock();
    if (!sphere) s_Sphere = sphere = Mesh::Sphere(32, 16);
    auto shadowMat = s_ShadowMat.lock();
    if (!shadowMat) {
        shadowMat = std::make_shared<Material>(Engine::ShaderKind::Unlit);
        shadowMat->color = {0.f, 0.f, 0.f, 0.55f};
        shadowMat->mainTexture = TableTextures::BallShadow();
        shadowMat->MakeTransparent();
        s_ShadowMat = shadowMat;
    }
    const float r = d.ballRadius;
    BallLook out;
    SceneObject& o = Child(engine, "Ball_" + std::to_string(b.id), parents.ballsParent,
                           b.kind == 0 ? Layers::MainBall : Layers::Ball);
    o.transform().SetLocalPosition({pos.x, r, pos.z});
    o.transform().SetLocalScale(glm::vec3(2.f * r));
    SceneObject& look = Child(engine, "Look", &o, o.layer());
    auto mat = Lit(glm::vec3(1.f), 0.75f, 90.f);
    mat->mainTexture = TableTextures::SharedBall(b);
    AddRenderer(look, sphere, mat);
    // Turn a number towards the camera above, each ball a little differently.
    float jitter = static_cast<float>((b.id * 37) % 23) - 11.f;
    look.transform().SetLocalEulerAngles({jitter * 1.3f, -90.f + jitter * 4.f, -90.f + jitter});

    SceneObject& s = Child(engine, "Shadow_" + std::to_string(b.id), parents.shadowsParent);
    AddRenderer(s, Mesh::Quad(), shadowMat);
    s.transform().SetLocalPosition({pos.x, 0.f, pos.z});
    s.transform().SetEulerAngles({90.f, 0.f, 0.f});
    s.transform().SetLocalScale(glm::vec3(2.4f));
    out.ball = &o;
    out.look = &look;
    out.shadow = &s;
    return out;
}

void TableLook::BuildCue(Engine::Engine& engine, const TableDescription& d, TableObjects& out) {
    // The cue behind the cue ball, aiming at the rack, its butt raised over the rail.
    const float r = d.ballRadius;
    SceneObject& rig = Child(engine, "CueRig", nullptr);
    rig.transform().SetPosition({d.cueBallSpot.x, r, d.cueBallSpot.z});
    rig.transform().SetEulerAngles({0.f, 90.f, 0.f});  // forward +x
    SceneObject& pitch = Child(engine, "VerticalControl", &rig);
    pitch.transform().SetLocalEulerAngles({7.5f, 0.f, 0.f});
    SceneObject& cue = Child(engine, "Cue", &pitch);
    out.cueRig = &rig;
    out.cuePitch = &pitch;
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
    // The tip end, measured back along -z from the cue's origin; the cue's origin rests at the ball's
    // rim when the cue sits at (0, 0, -r); its rest position is the node's origin.
    float z = r - d.cueTipOffset;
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

SceneObject& TableLook::BuildCamera(Engine::Engine& engine, const TableDescription& d) {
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
    return cam;
}

SceneObject& TableLook::BuildLight(Engine::Engine& engine, const TableDescription& d) {
    SceneObject& light = Child(engine, "Light", nullptr);
    auto& l = light.AddComponent<Engine::Light>();
    l.SetColor(d.light.color);
    l.SetIntensity(d.light.intensity);
    light.transform().SetEulerAngles(d.light.eulerAngles);
    if (auto* gfx = Engine::GfxModule::Current()) gfx->renderSettings().ambientLight = d.light.ambient;
    return light;
}

}  // namespace Game
