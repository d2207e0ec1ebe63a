#include "table/TableBuilder.h"

#include <cmath>

#include "controls3d/MenuControllerGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "table/AimPictureView.h"
#include "table/BallCheckers.h"
#include "table/BallController.h"
#include "table/CueControllerData.h"
#include "table/CueFSMController.h"
#include "table/CueInit.h"
#include "table/HolleController.h"
#include "table/TableControls.h"
#include "table/TableEffects.h"
#include "table/TableLook.h"
#include "table/WallChecker.h"

namespace Game {
namespace {

using Engine::SceneObject;

Engine::PhysicMaterial Surface(const TableSurface& s) {
    Engine::PhysicMaterial m;
    m.bounciness = s.bounciness;
    m.dynamicFriction = m.staticFriction = s.friction;
    return m;
}

/// A box collider on a child of `parent`, centred at `center` (parent-local), turned by `yaw` degrees.
void AddBox(Engine::Engine& engine, SceneObject& parent, const std::string& name, const glm::vec3& center,
            const glm::vec3& size, float yaw, const Engine::PhysicMaterial& material) {
    SceneObject& o = engine.CreateObject(name, &parent);
    o.SetLayer(Engine::Layers::Wall);
    o.transform().SetLocalPosition(center);
    o.transform().SetLocalEulerAngles({0.f, yaw, 0.f});
    auto& box = o.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetMaterial(material);
}

/// The cushion's nose as colliders: the straight part between the jaws, and each jaw's slanted face.
void AddCushionColliders(Engine::Engine& engine, SceneObject& cushion, const TableBox& c,
                         const Engine::PhysicMaterial& material) {
    const float hl = c.size.x * 0.5f, ht = c.size.z * 0.5f, h = c.size.y;
    const float left = -hl + c.jaw.x, right = hl - c.jaw.y;
    AddBox(engine, cushion, "Nose", {(left + right) * 0.5f, 0.f, 0.f}, {right - left, h, c.size.z}, 0.f,
           material);
    // Local frame: x along the cushion, +z (the nose) towards the table. A jaw runs from the nose's end
    // back to the cushion's back corner; its collider lies behind that slanted face.
    const float thickness = 0.8f;
    for (int side : {-1, 1}) {
        const glm::vec2 a{side < 0 ? left : right, ht}, b{side < 0 ? -hl : hl, -ht};
        const glm::vec2 along = b - a;
        const float len = glm::length(along);
        if (len < 1e-4f) continue;
        glm::vec2 n{-along.y, along.x};  // a normal of the face; pick the one pointing out of the cushion
        n /= len;
        if (glm::dot(n, glm::vec2(static_cast<float>(side), 1.f)) < 0.f) n = -n;
        const glm::vec2 mid = (a + b) * 0.5f - n * (thickness * 0.5f);
        // Yaw that turns local +x onto the face's direction (in x-z, rotation about y).
        const float yaw = glm::degrees(std::atan2(-along.y, along.x));
        AddBox(engine, cushion, side < 0 ? "JawLeft" : "JawRight", {mid.x, 0.f, mid.y}, {len, h, thickness},
               yaw, material);
    }
}

}  // namespace

std::optional<PlayTable> TableBuilder::BuildShipped(Engine::Engine& engine) {
    auto d = TableDescription::Load(TableDescription::DefaultPath());
    if (!d) return std::nullopt;
    return Build(engine, *d);
}

std::optional<PlayTable> TableBuilder::Build(Engine::Engine& engine, const TableDescription& d,
                                             std::string* error) {
    if (std::string why = d.ValidateForPlay(); !why.empty()) {
        Engine::Log::Error("TableBuilder: the table cannot be played: " + why);
        if (error) *error = why;
        return std::nullopt;
    }
    const float r = d.ballRadius;
    PlayTable out;

    // The bootstrap first: the controls and the table test the global controller when they wake.
    engine.CreateObject("MenuControllerGenerator").AddComponent<MenuControllerGenerator>();

    TableObjects& look = out.look;
    TableLook::BuildTable(engine, d, look);
    TableLook::BuildBallParents(engine, d, look);
    TableLook::BuildCue(engine, d, look);
    look.camera = &TableLook::BuildCamera(engine, d);
    look.light = &TableLook::BuildLight(engine, d);

    // ---- colliders and sounds of the cushions, rails as a back stop behind the pockets
    const Engine::PhysicMaterial cushionMat = Surface(d.cushionSurface);
    for (size_t i = 0; i < d.cushions.size() && i < look.cushions.size(); ++i) {
        AddCushionColliders(engine, *look.cushions[i], d.cushions[i], cushionMat);
        look.cushions[i]->AddComponent<WallChecker>().clip = d.cushions[i].clip;
    }
    for (size_t i = 0; i < d.rails.size() && i < look.rails.size(); ++i) {
        const TableBox& rail = d.rails[i];
        AddBox(engine, *look.table, rail.name + "_Stop", {rail.center.x, r, rail.center.z},
               {rail.size.x, 2.f * r, rail.size.z}, 0.f, cushionMat);
    }

    // ---- cue rig: the rig object follows the cue ball; the look's rig turns under it (the aim)
    SceneObject& root = engine.CreateObject("CueController");
    root.transform().SetPosition({d.cueBallSpot.x, r, d.cueBallSpot.z});
    look.cueRig->SetParent(&root, false);
    look.cueRig->transform().SetLocalPosition(glm::vec3(0.f));
    out.cueRoot = &root;
    auto& data = root.AddComponent<CueControllerData>();
    auto& driver = root.AddComponent<CueFSMController>();
    out.data = &data;
    data.ballRadius = r;
    data.ballAngularVelocityCurve = d.angularVelocityCurve;
    data.ballVelocityCurve = d.velocityCurve;
    data.airDrag = d.airDrag;
    data.angularDrag = d.angularDrag;
    data.targetTurnFactor = d.targetTurnFactor;
    data.preciseTurnFactor = d.preciseTurnFactor;
    data.preciseOffset = d.preciseOffset;
    data.fingerMinDistance = d.fingerMinDistance;
    data.camera2D = look.camera->GetComponent<Engine::Camera>();
    data.cueFSMController = &driver;
    data.ballsParent = look.ballsParent;
    data.ballsShadowParent = look.shadowsParent;
    data.cuePivot = look.cueRig;
    data.verticalControl = look.cuePitch;
    data.cueRotation = look.cue;
    data.CueUI = look.cue;

    auto point = [&](const std::string& name, const glm::vec3& at,
                     SceneObject* parent = nullptr) -> SceneObject& {
        SceneObject& o = engine.CreateObject(name, parent);
        o.transform().SetPosition(at);
        return o;
    };
    data.mainBallPoint = &point("MainBallPoint", {d.cueBallSpot.x, r, d.cueBallSpot.z});
    data.centerPoint = &point("CenterPoint", {d.centerPoint.x, r, d.centerPoint.z});
    for (auto [name, area, slot] : {std::tuple{"StartCube", &d.startCube, &data.StartCube},
                                    std::tuple{"MoveCube", &d.moveCube, &data.MoveCube}}) {
        SceneObject& box = point(name, area->center);
        box.transform().SetEulerAngles({0.f, area->yaw, 0.f});
        box.transform().SetLocalScale(area->size);
        *slot = &box;
    }
    // The spin pad with its marker and the elevation slider, over the table.
    out.controls = TableControls::Build(engine, data, data.camera2D);

    // ---- the aim picture with the ghost ball
    auto& picture = engine.CreateObject("AimPicture").AddComponent<AimPictureView>();
    picture.Build();
    picture.SetTableHalfSize(TableLook::OuterHalfSize(d));
    data.collisionSphere = picture.ghost();
    data.tableHalfSize = TableLook::OuterHalfSize(d);

    // ---- pockets: a trigger a ball's centre reaches inside the mouth, drop path, aim point
    for (size_t i = 0; i < d.pockets.size() && i < look.pockets.size(); ++i) {
        const TablePocket& p = d.pockets[i];
        SceneObject& o = *look.pockets[i];
        auto& trigger = o.AddComponent<Engine::SphereCollider>();
        trigger.SetRadius(std::max(0.1f, p.radius - r));
        trigger.SetCenter({0.f, r, 0.f});
        trigger.SetIsTrigger(true);
        auto& hole = o.AddComponent<HolleController>();
        hole.id = p.id;
        for (size_t k = 0; k < p.dropPath.size(); ++k)
            hole.paths.push_back(&point("Path_" + std::to_string(k), p.dropPath[k], &o));
        // The glow lies just over the pocket's mouth, which is drawn at the rails' top.
        hole.EffNode = &point("EffNode", {p.position.x, TableLook::RailTop(d) + 0.04f, p.position.z}, &o);
        data.HolleControllers.push_back(&hole);
        const glm::vec3 aim = p.aimPoint == glm::vec3(0.f) ? p.position : p.aimPoint;
        data.targetsAI.push_back({&point("Target_" + std::to_string(p.id), {aim.x, 0.f, aim.z}, &o), p.id});
    }
    // ---- rescue zones: behind each cushion's nose, between its jaws, facing into the table
    for (size_t i = 0; i < d.cushions.size() && i < look.cushions.size(); ++i) {
        const TableBox& c = d.cushions[i];
        SceneObject& zone = engine.CreateObject(c.name + "_Rescue", look.table);
        const float length = c.size.x - c.jaw.x - c.jaw.y - 2.f * r;
        zone.transform().SetPosition(
            look.cushions[i]->transform().TransformPoint({(c.jaw.x - c.jaw.y) * 0.5f, 0.f, 0.f}) *
                glm::vec3(1.f, 0.f, 1.f) +
            glm::vec3(0.f, r, 0.f));
        zone.transform().SetEulerAngles({0.f, c.yaw, 0.f});
        zone.transform().SetLocalScale({std::max(length, 0.1f), 2.f * r, c.size.z});
        zone.AddComponent<BallCheckers>();
    }

    // ---- the ball template
    const Engine::PhysicMaterial ballMat = Surface(d.ballSurface);
    const TableDescription desc = d;
    const TableObjects parents = look;
    data.ballControllerPrefab = [&engine, desc, parents, ballMat](int id, int kind, const glm::vec3& local) {
        TableBall b;
        b.id = id;
        b.kind = kind;
        b.number = id;
        for (const TableBall& known : desc.balls)
            if (known.id == id) b = known;
        BallLook l = TableLook::BuildBall(engine, desc, b, local, parents);
        auto& collider = l.ball->AddComponent<Engine::SphereCollider>();
        collider.SetRadius(0.5f);
        collider.SetIsTrigger(true);
        collider.SetMaterial(ballMat);
        auto& ball = l.ball->AddComponent<BallController>();
        ball.ballShadow = l.shadow;
        ball.ballLook = l.look;
        return &ball;
    };

    // ---- the effect templates the pools make the markers and the pocket glow from
    TableEffects::Register(d);

    // ---- the table start; the rig and the physical parts wait inactive
    auto& init = engine.CreateObject("CueInit").AddComponent<CueInit>();
    init.CueController = &root;
    init.TablePhysics = look.table;
    out.init = &init;
    for (auto* zoneHolder : {&root, look.table}) zoneHolder->SetActive(false);
    return out;
}

}  // namespace Game
