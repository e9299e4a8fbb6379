#include "content/weapon_models.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/model_kit.h"
#include "content/weapon_skin_plan.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

using ModelKit::SharedMaterial;

/// The barrel line every model's nozzle lies on.
constexpr float BoreHeight = NozzleTip.y;
constexpr float TipX = NozzleTip.x;

/// Puts built-in shapes under one model root, in the weapon's frame, with the model's three materials.
class ModelParts {
 public:
  ModelParts(Engine::SceneObject& root, const WeaponSkinPlan& plan)
      : Body(SharedMaterial(plan.Name + " Body", plan.Body, 0.45f)),
        Trim(SharedMaterial(plan.Name + " Trim", plan.Trim, 0.85f)),
        Rubber(SharedMaterial("Rubber Black", {0.07f, 0.07f, 0.08f, 1}, 0.2f)),
        _root(root) {}

  Engine::Material& Body;
  Engine::Material& Trim;
  Engine::Material& Rubber;

  void Box(const char* name, Engine::Vector3 centre, Engine::Vector3 size, Engine::Material& material,
           float tiltDegrees = 0) {
    Add(name, Engine::BuiltinMesh::Cube, centre, size, {0, 0, tiltDegrees}, material);
  }
  void Ball(const char* name, Engine::Vector3 centre, float diameter, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Sphere, centre, {diameter, diameter, diameter}, {}, material);
  }
  /// A cylinder along x from `fromX` to `toX`, its axis at (y, z).
  void Tube(const char* name, float fromX, float toX, float diameter, Engine::Material& material, float y = BoreHeight,
            float z = 0) {
    Add(name, Engine::BuiltinMesh::Cylinder, {(fromX + toX) * 0.5f, y, z}, {diameter, toX - fromX, diameter},
        {0, 0, 90}, material);
  }
  /// A cylinder standing along y.
  void Post(const char* name, Engine::Vector3 centre, float diameter, float height, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Cylinder, centre, {diameter, height, diameter}, {}, material);
  }
  /// A cylinder lying along z, like a wheel on an axle across the barrel.
  void Drum(const char* name, Engine::Vector3 centre, float diameter, float width, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Cylinder, centre, {diameter, width, diameter}, {90, 0, 0}, material);
  }
  /// A capsule lying along x from `fromX` to `toX`.
  void Tank(const char* name, float fromX, float toX, float diameter, float y, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Capsule, {(fromX + toX) * 0.5f, y, 0}, {diameter * 2, toX - fromX, diameter * 2},
        {0, 0, 90}, material);
  }

 private:
  void Add(const char* name, Engine::BuiltinMesh mesh, Engine::Vector3 centre, Engine::Vector3 size,
           Engine::Vector3 euler, Engine::Material& material) {
    ModelKit::AddShape(_root, name, mesh, centre, size, euler, material);
  }

  Engine::SceneObject& _root;
};

/// A reel of hose behind the pivot, the hose running forward to a brass pistol nozzle.
void BuildHoseReel(ModelParts& parts) {
  parts.Drum("Wound Hose", {-0.45f, 0.05f, 0}, 0.85f, 0.46f, parts.Rubber);
  for (const float side : {-0.26f, 0.26f}) parts.Drum("Reel Flange", {-0.45f, 0.05f, side}, 1.05f, 0.06f, parts.Body);
  parts.Drum("Reel Hub", {-0.45f, 0.05f, 0}, 0.24f, 0.66f, parts.Trim);
  parts.Box("Crank", {-0.3f, 0.05f, 0.36f}, {0.36f, 0.07f, 0.07f}, parts.Trim);
  parts.Tube("Hose", -0.1f, 1.3f, 0.14f, parts.Rubber);
  parts.Tube("Nozzle Barrel", 1.3f, 1.75f, 0.22f, parts.Trim);
  parts.Tube("Nozzle Grip", 1.36f, 1.52f, 0.27f, parts.Body);
  parts.Tube("Nozzle Tip", 1.75f, TipX, 0.12f, parts.Trim);
  parts.Box("Pistol Grip", {1.36f, -0.05f, 0}, {0.12f, 0.36f, 0.1f}, parts.Body, 20);
}

/// A chunky blaster: two barrels under a pressure tank, joined at one muzzle block.
void BuildTwinGun(ModelParts& parts) {
  parts.Box("Stock", {-0.52f, 0.08f, 0}, {0.36f, 0.3f, 0.2f}, parts.Body);
  parts.Box("Receiver", {0.2f, 0.12f, 0}, {1.1f, 0.34f, 0.32f}, parts.Body);
  parts.Tank("Pressure Tank", -0.45f, 0.75f, 0.36f, 0.47f, parts.Trim);
  for (const float side : {-0.1f, 0.1f}) parts.Tube("Barrel", 0.75f, 1.82f, 0.12f, parts.Body, BoreHeight, side);
  parts.Box("Muzzle Block", {1.9f, BoreHeight, 0}, {0.2f, 0.2f, 0.38f}, parts.Trim);
  parts.Box("Pump Handle", {1.2f, 0.04f, 0}, {0.42f, 0.12f, 0.28f}, parts.Rubber);
  parts.Box("Grip", {-0.12f, -0.22f, 0}, {0.2f, 0.5f, 0.16f}, parts.Rubber, 15);
  parts.Box("Trigger Guard", {0.08f, -0.12f, 0}, {0.2f, 0.06f, 0.1f}, parts.Trim);
}

/// A short, wide red barrel on a swivel ball between two yoke plates, with a tiller at the back.
void BuildDelugeCannon(ModelParts& parts) {
  parts.Ball("Swivel", {0, BoreHeight, 0}, 0.7f, parts.Trim);
  for (const float side : {-0.42f, 0.42f}) parts.Box("Yoke Plate", {0, 0, side}, {0.5f, 0.62f, 0.1f}, parts.Body);
  parts.Tube("Barrel", -0.4f, 1.5f, 0.55f, parts.Body);
  for (const float x : {0.35f, 1.05f}) parts.Tube("Barrel Ring", x - 0.04f, x + 0.04f, 0.6f, parts.Rubber);
  parts.Tube("Stream Shaper", 1.5f, 1.8f, 0.62f, parts.Trim);
  parts.Tube("Muzzle Lip", 1.8f, TipX, 0.74f, parts.Body);
  parts.Tube("Tiller", -0.9f, -0.4f, 0.08f, parts.Trim);
  parts.Box("Tiller Bar", {-0.9f, BoreHeight, 0}, {0.08f, 0.08f, 0.62f}, parts.Rubber);
}

/// A thin feed pipe with a valve wheel, opening into a flat fan head much wider than it is tall.
void BuildFanNozzle(ModelParts& parts) {
  parts.Tube("Coupling", -0.8f, -0.6f, 0.26f, parts.Rubber);
  parts.Tube("Feed Pipe", -0.6f, 1.2f, 0.18f, parts.Trim);
  parts.Box("Valve Body", {0.1f, BoreHeight, 0}, {0.4f, 0.32f, 0.32f}, parts.Body);
  parts.Post("Valve Stem", {0.1f, 0.44f, 0}, 0.05f, 0.2f, parts.Trim);
  parts.Post("Valve Wheel", {0.1f, 0.55f, 0}, 0.42f, 0.05f, parts.Trim);
  parts.Box("Grips", {-0.32f, BoreHeight, 0}, {0.12f, 0.12f, 0.72f}, parts.Rubber);
  parts.Box("Fan Neck", {1.42f, BoreHeight, 0}, {0.46f, 0.2f, 0.5f}, parts.Body);
  parts.Box("Fan Head", {1.82f, BoreHeight, 0}, {0.32f, 0.1f, 1.3f}, parts.Body);
  parts.Box("Fan Lip", {1.98f, BoreHeight, 0}, {0.04f, 0.13f, 1.34f}, parts.Trim);
}

/// A long, thin chrome lance ahead of a small trigger gun with a pressure gauge.
void BuildPressureLance(ModelParts& parts) {
  parts.Tube("Hose Coupling", -0.95f, -0.9f, 0.13f, parts.Rubber);
  parts.Box("Trigger Gun", {-0.66f, 0.16f, 0}, {0.5f, 0.26f, 0.2f}, parts.Body);
  parts.Box("Grip", {-0.78f, -0.12f, 0}, {0.14f, 0.4f, 0.14f}, parts.Rubber, 15);
  parts.Ball("Pressure Gauge", {-0.58f, 0.32f, 0}, 0.15f, parts.Trim);
  parts.Tube("Lance", -0.45f, 1.86f, 0.09f, parts.Trim);
  parts.Tube("Front Grip", 0.15f, 0.6f, 0.16f, parts.Rubber);
  parts.Tube("Lance Guard", 0.6f, 0.66f, 0.3f, parts.Body);
  parts.Tube("Nozzle Tip", 1.86f, TipX, 0.14f, parts.Trim);
}

/// A heavy monitor on a turret ring, fed from its own tank, with a collared barrel.
void BuildMonitorTurret(ModelParts& parts) {
  parts.Post("Turret Ring", {0.05f, -0.28f, 0}, 0.7f, 0.16f, parts.Trim);
  parts.Tank("Water Tank", -0.95f, 0.15f, 0.8f, -0.02f, parts.Body);
  for (const float x : {-0.7f, -0.12f}) parts.Tube("Tank Strap", x - 0.04f, x + 0.04f, 0.84f, parts.Trim, -0.02f);
  parts.Post("Riser", {0.25f, 0.1f, 0}, 0.22f, 0.3f, parts.Trim);
  parts.Ball("Elbow", {0.25f, BoreHeight, 0}, 0.42f, parts.Trim);
  parts.Tube("Barrel", 0.25f, 1.6f, 0.34f, parts.Body);
  parts.Tube("Collar", 1.6f, 1.8f, 0.44f, parts.Trim);
  parts.Tube("Nozzle", 1.8f, TipX, 0.24f, parts.Trim);
  parts.Box("Tiller Bar", {-0.2f, 0.5f, 0}, {0.08f, 0.08f, 0.72f}, parts.Rubber);
  parts.Ball("Tank Gauge", {-0.5f, 0.4f, 0}, 0.14f, parts.Trim);
}

struct ModelBuilder {
  std::string_view Name;
  void (*Build)(ModelParts&);
};

constexpr ModelBuilder Builders[] = {
    {"HoseReel", BuildHoseReel},           {"TwinGun", BuildTwinGun},
    {"DelugeCannon", BuildDelugeCannon},   {"FanNozzle", BuildFanNozzle},
    {"PressureLance", BuildPressureLance}, {"MonitorTurret", BuildMonitorTurret},
};

}  // namespace

Engine::SceneObject& AddWeaponModel(Engine::SceneObject& weapon, const WeaponSkinPlan& plan) {
  for (const ModelBuilder& builder : Builders) {
    if (builder.Name != plan.Model) continue;
    Engine::SceneObject& model = weapon.CreateChild(plan.Name);
    ModelParts parts(model, plan);
    builder.Build(parts);
    return model;
  }
  throw std::invalid_argument("No weapon model is named \"" + plan.Model + "\".");
}

}  // namespace Content
