/*
 * Models a parked fire engine from cubes, cylinders and balls under one root object. AddFireEngine
 * places the root, then four functions fill it through EngineParts, which hands each shape to
 * ModelKit in the root's own frame, with the wheels resting on y = 0 and the cab towards +z. The
 * parts fit by matching numbers: the chassis top is at y = 0.9, cab and equipment body meet at z =
 * 1, and the body's roof is at DeckHeight. Moving one part means moving its neighbours too.
 */
#include "content/fire_engine.h"

#include <string>

#include "content/model_kit.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Content {
namespace {

using ModelKit::SharedMaterial;

/// The deck is the roof of the equipment body; the turret stands on it behind the cab.
constexpr float DeckHeight = 2.0f;
constexpr Engine::Vector3 TurretCentre{0, DeckHeight, -1.9f};
// Height of the returned aiming pivot above the deck, just over the pedestal's top at 0.445. Raise
// the two together, or the weapon sinks into the pedestal.
constexpr float TurretHeight = 0.5f;
// Half the width of cab and body, so their sides lie at x = -1.2 and 1.2. Details on the sides are
// placed from this value.
constexpr float HalfWidth = 1.2f;

/// The engine's paint, metal, glass, rubber and lamps.
struct EngineMaterials {
  // The members are references, so a const EngineMaterials still hands out materials that the part
  // functions can take as non-const.
  Engine::Material& Paint = SharedMaterial("Fire Engine Red", {0.62f, 0.04f, 0.03f, 1}, 0.45f);
  Engine::Material& Chrome = SharedMaterial("Chrome", {0.78f, 0.8f, 0.84f, 1}, 0.9f);
  Engine::Material& Shutter = SharedMaterial("Shutter Aluminium", {0.6f, 0.62f, 0.64f, 1}, 0.6f);
  Engine::Material& Chassis = SharedMaterial("Chassis Grey", {0.16f, 0.16f, 0.17f, 1}, 0.3f);
  Engine::Material& Glass = SharedMaterial("Cab Glass", {0.08f, 0.12f, 0.16f, 1}, 0.95f);
  Engine::Material& Tyre = SharedMaterial("Rubber Black", {0.07f, 0.07f, 0.08f, 1}, 0.2f);
  Engine::Material& Stripe = SharedMaterial("Reflective White", {0.95f, 0.95f, 0.92f, 1}, 0.5f);
  Engine::Material& Headlight = SharedMaterial("Headlight", {1, 0.97f, 0.85f, 1}, 0.9f, {1, 0.95f, 0.8f, 1});
  Engine::Material& TailLight = SharedMaterial("Tail Light", {0.8f, 0.05f, 0.05f, 1}, 0.9f, {0.8f, 0.05f, 0.05f, 1});
  Engine::Material& BeaconBlue = SharedMaterial("Beacon Blue", {0.1f, 0.3f, 1, 1}, 0.9f, {0.2f, 0.45f, 1, 1});
};

/// Puts built-in shapes under the engine's root, in its frame.
class EngineParts {
 public:
  explicit EngineParts(Engine::SceneObject& root) : _root(root) {}

  void Box(const char* name, Engine::Vector3 centre, Engine::Vector3 size, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Cube, centre, size, {}, material);
  }
  /// A cylinder whose axis runs across the engine (along x), like a wheel.
  void Wheel(const char* name, Engine::Vector3 centre, float diameter, float width, Engine::Material& material) {
    // The quarter turn about z lays the cylinder's upright axis along x, so the width goes into
    // the size's y component.
    Add(name, Engine::BuiltinMesh::Cylinder, centre, {diameter, width, diameter}, {0, 0, 90}, material);
  }
  void Post(const char* name, Engine::Vector3 centre, float diameter, float height, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Cylinder, centre, {diameter, height, diameter}, {}, material);
  }
  void Ball(const char* name, Engine::Vector3 centre, float diameter, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Sphere, centre, {diameter, diameter, diameter}, {}, material);
  }

 private:
  void Add(const char* name, Engine::BuiltinMesh mesh, Engine::Vector3 centre, Engine::Vector3 size,
           Engine::Vector3 euler, Engine::Material& material) {
    ModelKit::AddShape(_root, name, mesh, centre, size, euler, material);
  }

  // Not owned: the root must outlive this helper, which AddFireEngine keeps just while it builds.
  Engine::SceneObject& _root;
};

// Lays the chassis from z = -3.5 to 3.5 and sets one axle under the cab and two under the
// equipment body. Wheels centred at half their diameter touch the ground.
void AddRunningGear(EngineParts& parts, const EngineMaterials& look) {
  parts.Box("Chassis", {0, 0.75f, 0}, {1.9f, 0.3f, 7.0f}, look.Chassis);
  for (const float z : {2.3f, -1.6f, -2.7f}) {
    for (const float side : {-1.0f, 1.0f}) {
      parts.Wheel("Wheel", {side * 1.02f, 0.5f, z}, 1.0f, 0.36f, look.Tyre);
      // The hub reaches x = 1.22 and the tyre 1.20, so the hub shows 0.02 outside the tyre instead
      // of being hidden in it.
      parts.Wheel("Hub", {side * 1.03f, 0.5f, z}, 0.45f, 0.38f, look.Chrome);
    }
  }
}

/// The cab at the front, with its glass, lamps, bumper and the blue beacons on its roof.
void AddCab(EngineParts& parts, const EngineMaterials& look) {
  parts.Box("Cab", {0, 1.7f, 2.25f}, {HalfWidth * 2, 1.6f, 2.5f}, look.Paint);
  // The cab's front face is at z = 3.5. The pane spans 3.49 to 3.53, so its back is buried and its
  // front stands clear; flush faces would flicker against each other. The other thin details on
  // cab and body are offset for the same reason.
  parts.Box("Windscreen", {0, 2.05f, 3.51f}, {2.1f, 0.62f, 0.04f}, look.Glass);
  for (const float side : {-1.0f, 1.0f}) {
    parts.Box("Side Window", {side * (HalfWidth + 0.01f), 2.05f, 2.8f}, {0.04f, 0.55f, 1.0f}, look.Glass);
    // Centred on the cab's front face, so about half of the ball shows as a lens.
    parts.Ball("Headlight", {side * 0.82f, 1.12f, 3.5f}, 0.24f, look.Headlight);
    parts.Box("Mirror", {side * 1.36f, 2.0f, 3.25f}, {0.08f, 0.34f, 0.12f}, look.Chassis);
    // Rests on the cab roof at y = 2.5. The two lamps leave a gap of 0.18 between them.
    parts.Box("Beacon", {side * 0.4f, 2.57f, 2.7f}, {0.62f, 0.14f, 0.26f}, look.BeaconBlue);
  }
  parts.Box("Grille", {0, 1.3f, 3.51f}, {1.2f, 0.42f, 0.04f}, look.Chassis);
  parts.Box("Bumper", {0, 0.78f, 3.58f}, {HalfWidth * 2, 0.24f, 0.2f}, look.Chrome);
}

/// The equipment body behind the cab: locker shutters, a reflective stripe and the tail lights.
void AddEquipmentBody(EngineParts& parts, const EngineMaterials& look) {
  parts.Box("Equipment Body", {0, 1.45f, -1.25f}, {HalfWidth * 2, 1.1f, 4.5f}, look.Paint);
  for (const float side : {-1.0f, 1.0f}) {
    // Shutters 1.05 long at steps of 1.15 leave 0.1 of red body between neighbours.
    for (const float z : {-2.85f, -1.7f, -0.55f}) {
      parts.Box("Locker Shutter", {side * (HalfWidth + 0.01f), 1.5f, z}, {0.03f, 0.8f, 1.05f}, look.Shutter);
    }
    // Runs the full length of the engine, across cab and body alike, and ends at y = 1.04, below
    // the shutters' lower edge at 1.1.
    parts.Box("Stripe", {side * (HalfWidth + 0.015f), 0.98f, 0}, {0.03f, 0.12f, 7.0f}, look.Stripe);
    parts.Box("Tail Light", {side * 0.95f, 1.1f, -3.51f}, {0.26f, 0.16f, 0.04f}, look.TailLight);
  }
}

/// A ladder along the deck beside the turret, and the turret base the weapon turns on.
void AddDeck(EngineParts& parts, const EngineMaterials& look) {
  constexpr float LadderFront = 0.8f;
  constexpr float LadderBack = -3.4f;
  constexpr float RungSpacing = 0.5f;
  // The inner rail's edge is at x = 0.59, clear of the turret base, which has a radius of 0.45.
  for (const float x : {0.62f, 1.06f}) {
    parts.Box("Ladder Rail", {x, DeckHeight + 0.1f, (LadderFront + LadderBack) * 0.5f},
              {0.06f, 0.1f, LadderFront - LadderBack}, look.Chrome);
  }
  // Rungs start 0.2 in from the back end, at z = -3.2, then -2.7 and so on. Each is 0.44 wide and
  // so joins the rails' centre lines.
  for (float z = LadderBack + 0.2f; z < LadderFront; z += RungSpacing) {
    parts.Box("Ladder Rung", {0.84f, DeckHeight + 0.1f, z}, {0.44f, 0.04f, 0.05f}, look.Chrome);
  }
  parts.Post("Turret Base", TurretCentre + Engine::Vector3{0, 0.1f, 0}, 0.9f, 0.2f, look.Chrome);
  // Starts at 0.195 above the deck while the base ends at 0.2, so the two overlap slightly and
  // leave no gap.
  parts.Post("Turret Pedestal", TurretCentre + Engine::Vector3{0, 0.32f, 0}, 0.45f, 0.25f, look.Paint);
}

}  // namespace

Engine::Vector3 AddFireEngine(Engine::Scene& scene, Engine::Vector3 position) {
  Engine::SceneObject& root = scene.CreateObject("Fire Engine");
  root.GetTransform().SetPosition(position);
  const EngineMaterials look;
  EngineParts parts(root);
  AddRunningGear(parts, look);
  AddCab(parts, look);
  AddEquipmentBody(parts, look);
  AddDeck(parts, look);
  // Read after the root has been placed, since the result is in world space. For a root at (3, 0,
  // -10) without turn or scale, the pivot is at (3, 2.5, -11.9).
  return root.GetTransform().TransformPoint(TurretCentre + Engine::Vector3{0, TurretHeight, 0});
}

}  // namespace Content
