/*
 * Turns a tower plan into visible geometry made of scaled boxes and cylinders. AddTowerLook runs a
 * TowerLookBuilder over the building object: it dresses the floors that are already there as
 * children, then adds the outer walls and the roof beside them. Floor pieces are placed in their
 * floor's own space, with x along the facade, y up and z growing into the building, so negative z
 * is the street side. Materials come from the asset store by name, and bay positions from
 * FacadeGrid.
 */
#include "content/tower_look.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "content/facade_grid.h"
#include "content/room_glow.h"
#include "content/tower_template.h"
#include "engine/assets/asset_store.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building_floor.h"

namespace Content {
namespace {

using Engine::Vector3;

/// Thickness of the front wall; its face is the facade plane z = 0.
constexpr float Wall = 0.3f;
/// How far behind the facade the rooms' back walls stand: deep enough to read as rooms.
constexpr float RoomDepth = 2.6f;
/// The ground floor's shop windows start this low; its door is this wide and high.
constexpr float ShopSill = 0.3f;
constexpr float DoorWidth = 1.1f;
constexpr float DoorHeight = 2.3f;
constexpr float ParapetHeight = 0.9f;
/// How far a balcony reaches out from the facade.
constexpr float BalconyReach = 1.05f;

enum class Style { Homes, Offices };

// Compares exactly, so a style in lower case is refused.
Style ReadStyle(const TowerPlan& plan) {
  if (plan.Style == "Homes") return Style::Homes;
  if (plan.Style == "Offices") return Style::Offices;
  throw std::invalid_argument("Tower '" + plan.Name + "' has the unknown style '" + plan.Style +
                              "' (known styles: Homes, Offices)");
}

Engine::Color Scaled(Engine::Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

/// A material shared through the asset store by name, made on first use.
Engine::Material& SharedMaterial(const std::string& name, const std::string& shader, Engine::Color color,
                                 float smoothness = 0.2f) {
  // A hit ignores the other arguments: the first caller's shader, colour and smoothness stay. A
  // name must therefore stand for one set of values.
  if (auto* existing = Engine::AssetStore::Find<Engine::Material>(name)) return *existing;
  auto& material = Engine::AssetStore::Create<Engine::Material>(name, shader);
  material.SetColor(Engine::Material::BaseColor, color);
  material.SetFloat(Engine::Material::Smoothness, smoothness);
  // AddPiece reads this value back to choose the drawing order, so an alpha below 1, such as the
  // 0.45 of the window glass, affects both.
  if (color.a < 1) material.SetFloat(Engine::Material::Surface, 1);
  return material;
}

/// The materials of one tower, named after it so that towers of different colours keep their own.
struct TowerMaterials {
  // Five materials carry the plan's name and follow its colours; the others have fixed names and
  // colours and are shared by all towers. The window glass takes half the plan's glass colour and
  // its own alpha of 0.45, whatever alpha the plan gives.
  explicit TowerMaterials(const TowerPlan& plan)
      : Wall(SharedMaterial(plan.Name + " Wall", "Lit", plan.WallColor, 0.1f)),
        Trim(SharedMaterial(plan.Name + " Trim", "Lit", plan.TrimColor, 0.35f)),
        Panel(SharedMaterial(plan.Name + " Spandrel", "Lit", Scaled(plan.WallColor, 0.55f), 0.6f)),
        Glass(SharedMaterial(plan.Name + " Glass", "Lit",
                             {plan.GlassColor.r * 0.5f, plan.GlassColor.g * 0.5f, plan.GlassColor.b * 0.5f, 0.45f},
                             0.95f)),
        ShutGlass(SharedMaterial(plan.Name + " Shut Glass", "Lit", Scaled(plan.GlassColor, 0.3f), 0.9f)),
        Room(SharedMaterial("Room Interior", "Unlit", {0.07f, 0.065f, 0.06f, 1})),
        Ceiling(SharedMaterial("Room Ceiling", "Lit", {0.55f, 0.53f, 0.5f, 1})),
        Stone(SharedMaterial("Plinth Stone", "Lit", {0.3f, 0.29f, 0.28f, 1})),
        Door(SharedMaterial("Door", "Lit", {0.2f, 0.13f, 0.08f, 1}, 0.3f)),
        Metal(SharedMaterial("Roof Metal", "Lit", {0.62f, 0.64f, 0.66f, 1}, 0.6f)),
        Awning(SharedMaterial("Awning", "Lit", {0.42f, 0.12f, 0.1f, 1}, 0.2f)),
        Roof(SharedMaterial("Roof Felt", "Lit", {0.26f, 0.25f, 0.25f, 1})) {}

  // Inside this struct the name hides the constant Wall. In TowerLookBuilder a bare Wall is the
  // 0.3 thickness, and the material is _materials.Wall.
  Engine::Material& Wall;
  Engine::Material& Trim;
  Engine::Material& Panel;
  Engine::Material& Glass;
  /// Windows without a room behind them: opaque, dark, reflecting.
  Engine::Material& ShutGlass;
  Engine::Material& Room;
  Engine::Material& Ceiling;
  Engine::Material& Stone;
  Engine::Material& Door;
  Engine::Material& Metal;
  Engine::Material& Awning;
  Engine::Material& Roof;
};

// The index wraps round the four fabrics, so 17 gives 17 % 4 = 1, the rust one. It must not be
// negative: the remainder could then be negative too and the read would fall before the array.
Engine::Material& CurtainMaterial(int index) {
  struct Curtain {
    const char* Name;
    Engine::Color Color;
  };
  static const Curtain curtains[] = {{"Curtain Cream", {0.78f, 0.72f, 0.6f, 1}},
                                     {"Curtain Rust", {0.55f, 0.27f, 0.18f, 1}},
                                     {"Curtain Teal", {0.22f, 0.42f, 0.44f, 1}},
                                     {"Curtain Olive", {0.45f, 0.45f, 0.28f, 1}}};
  const Curtain& curtain = curtains[index % 4];
  return SharedMaterial(curtain.Name, "Lit", curtain.Color, 0.05f);
}

/// " 3" for the third bay: what the names of a bay's pieces end with. (Appended rather than
/// prepended to, which GCC 12 at -O3 takes for an out-of-bounds copy.)
std::string BaySuffix(int bay) {
  std::string suffix(" ");
  suffix += std::to_string(bay + 1);
  return suffix;
}

/// A mesh renderer of `mesh` filling the box from corner `low` to corner `high`, in `parent`'s space.
Engine::MeshRenderer& AddPiece(Engine::SceneObject& parent, const std::string& name, Vector3 low, Vector3 high,
                               Engine::Material& material, Engine::BuiltinMesh mesh = Engine::BuiltinMesh::Cube) {
  // The centre becomes the position and the extent the scale: corners {-1, 0, 0} and {1, 2, 0.3}
  // give position {0, 1, 0.15} and scale {2, 2, 0.3}. This fills the box exactly only with a mesh
  // one unit in size around its origin, and low must lie below high on each axis.
  Engine::SceneObject& piece = parent.CreateChild(name);
  piece.GetTransform().SetLocalPosition((low + high) * 0.5f);
  piece.GetTransform().SetLocalScale(high - low);
  auto& renderer = piece.AddComponent<Engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSharedMaterial(&material);
  if (material.GetFloat(Engine::Material::Surface) >= 0.5f) renderer.SetSortingOrder(-1);  // glass behind smoke
  return renderer;
}

/// Builds one tower's look into its building object.
class TowerLookBuilder {
 public:
  TowerLookBuilder(Engine::SceneObject& building, const TowerPlan& plan)
      : _building(building), _plan(plan), _style(ReadStyle(plan)), _materials(plan) {}

  // Counts the building's children as floors from the ground up, so they must have been created in
  // that order. The shell and the roof become children of the building themselves and have to wait
  // until the loop ends, or they could be dressed as floors.
  void Build() {
    int floorIndex = 0;
    for (Engine::Transform* child : _building.GetTransform().Children()) {
      AddFloor(child->GetSceneObject(), floorIndex++);
    }
    AddShell();
    AddRoof();
  }

 private:
  float HalfWidth() const { return _plan.Width * 0.5f; }
  float Height() const { return _plan.FloorHeight; }
  int Bays() const { return _plan.PointsPerFloor; }
  float BayX(int bay) const { return FacadeGrid::BayCentreX(_plan, bay); }
  float HalfWindow() const { return FacadeGrid::WindowWidth(_plan) * 0.5f; }
  Engine::Material& Facing() { return _style == Style::Homes ? _materials.Wall : _materials.Panel; }

  // Stacks the front in three layers: a solid strip from 0 to the sill, the windows from sill to
  // head, and a strip from the head to the floor's full height. Neighbouring layers must use the
  // same sill and head, or gaps show.
  void AddFloor(Engine::SceneObject& floor, int index) {
    const bool ground = index == 0;
    const float sill = ground ? ShopSill : FacadeGrid::WindowSill;
    AddRooms(floor);
    if (ground) {
      AddPiece(floor, "Plinth", {-HalfWidth() - 0.1f, 0, -0.05f}, {HalfWidth() + 0.1f, sill, Wall}, _materials.Stone);
    } else {
      AddPiece(floor, "Spandrel", {-HalfWidth(), 0, 0}, {HalfWidth(), sill, Wall}, Facing());
      AddPiece(floor, "Floor Band", {-HalfWidth() - 0.1f, -0.1f, -0.08f}, {HalfWidth() + 0.1f, 0.12f, Wall},
               _materials.Trim);
    }
    AddPiece(floor, "Head", {-HalfWidth(), FacadeGrid::WindowHead(_plan), 0}, {HalfWidth(), Height(), Wall}, Facing());
    if (_style == Style::Offices && !ground) {
      AddGlassBand(floor, sill);
    } else {
      AddPunchedWindows(floor, sill, ground);
    }
    if (ground) AddEntrance(floor);
    if (_style == Style::Homes && !ground) AddBalconies(floor, index);
    AddShutWindows(floor, ground);
  }

  /// The back and the sides have windows too, dark and shut, so that a tower seen all round (the
  /// title menu turns it) is a building on every side.
  void AddShutWindows(Engine::SceneObject& floor, bool ground) {
    const float back = FacadeGrid::Depth;
    // The outer face of the side walls, which AddShell makes 0.3 thick outside the tower's width.
    // The two values have to change together.
    const float side = HalfWidth() + 0.3f;
    const float sill = FacadeGrid::WindowSill;
    const float head = FacadeGrid::WindowHead(_plan);
    if (!ground) {
      AddPiece(floor, "Back Band", {-HalfWidth() - 0.1f, -0.1f, back - 0.02f},
               {HalfWidth() + 0.1f, 0.12f, back + 0.08f}, _materials.Trim);
    }
    for (int bay = 0; bay < Bays(); ++bay) {
      const float x = BayX(bay);
      const std::string name = BaySuffix(bay);
      // The back wall is one closed slab ending at this depth, so the window is a thin plate laid
      // on its outer face instead of an opening.
      AddPiece(floor, "Back Window" + name, {x - HalfWindow(), sill, back}, {x + HalfWindow(), head, back + 0.04f},
               _materials.ShutGlass);
      AddPiece(floor, "Back Sill" + name, {x - HalfWindow() - 0.1f, sill - 0.08f, back},
               {x + HalfWindow() + 0.1f, sill, back + 0.12f}, _materials.Trim);
    }
    constexpr float SideWindowWidth = 1.4f;
    for (const float z : {FacadeGrid::Depth * 0.3f, FacadeGrid::Depth * 0.7f}) {
      const float front = z - SideWindowWidth * 0.5f;
      const float rear = z + SideWindowWidth * 0.5f;
      AddPiece(floor, "Left Window", {-side - 0.04f, sill, front}, {-side, head, rear}, _materials.ShutGlass);
      AddPiece(floor, "Right Window", {side, sill, front}, {side + 0.04f, head, rear}, _materials.ShutGlass);
    }
  }

  /// The dim rooms seen through the windows: a ceiling and one back panel per bay, lit by the fires.
  void AddRooms(Engine::SceneObject& floor) {
    AddPiece(floor, "Ceiling", {-HalfWidth(), Height() - 0.12f, Wall}, {HalfWidth(), Height(), RoomDepth},
             _materials.Ceiling);
    auto& glow = floor.AddComponent<RoomGlow>();
    // Needs the BuildingFloor to be on the floor object already; the tower template adds it when
    // it creates the floor.
    glow.FloorRef = floor.GetComponent<TheGame::BuildingFloor>();
    const float bayWidth = FacadeGrid::BayWidth(_plan);
    for (int bay = 0; bay < Bays(); ++bay) {
      const float x = BayX(bay);
      // Each panel is a full bay wide, so neighbours meet without a gap. They are added in bay
      // order, the same order in which the floor's place points are made.
      glow.Panels.emplace_back(AddPiece(floor, "Room " + std::to_string(bay + 1), {x - bayWidth * 0.5f, 0, RoomDepth},
                                        {x + bayWidth * 0.5f, Height(), RoomDepth + 0.1f}, _materials.Room));
    }
  }

  /// Windows set into the wall: piers between them, each with glass, a sill, a head trim and a
  /// centre mullion; homes hang curtains behind the glass.
  void AddPunchedWindows(Engine::SceneObject& floor, float sill, bool ground) {
    const float head = FacadeGrid::WindowHead(_plan);
    float pierStart = -HalfWidth();
    // There is one more pier than windows: five bays give six. Each pier runs from the right edge
    // of the window before it to the left edge of the next, and the extra last pass closes the
    // wall at the tower's right edge.
    for (int bay = 0; bay <= Bays(); ++bay) {
      const float pierEnd = bay < Bays() ? BayX(bay) - HalfWindow() : HalfWidth();
      AddPiece(floor, "Pier " + std::to_string(bay + 1), {pierStart, sill, 0}, {pierEnd, head, Wall}, Facing());
      if (bay < Bays()) pierStart = BayX(bay) + HalfWindow();
    }
    for (int bay = 0; bay < Bays(); ++bay) {
      const float x = BayX(bay);
      const float left = x - HalfWindow();
      const float right = x + HalfWindow();
      const std::string name = BaySuffix(bay);
      // The depths are nested: the glass lies from 0.12 to 0.16 inside the 0.3 wall, and frame
      // head and mullion fill 0.04 to 0.12, so they touch its front without sharing space with it.
      AddPiece(floor, "Glass" + name, {left, sill, 0.12f}, {right, head, 0.16f}, _materials.Glass);
      AddPiece(floor, "Sill" + name, {left - 0.1f, sill - 0.08f, -0.1f}, {right + 0.1f, sill, Wall}, _materials.Trim);
      AddPiece(floor, "Frame Head" + name, {left, head - 0.08f, 0.04f}, {right, head, 0.12f}, _materials.Trim);
      AddPiece(floor, "Mullion" + name, {x - 0.04f, sill, 0.04f}, {x + 0.04f, head - 0.08f, 0.12f}, _materials.Trim);
      if (_style == Style::Homes && !ground) AddCurtains(floor, bay, sill, head);
    }
  }

  void AddCurtains(Engine::SceneObject& floor, int bay, float sill, float head) {
    // Bay and height together pick the fabric. On a floor at height 3.5 the height counts as 3, so
    // bay 0 gives 3 (olive) and bay 1 gives 10, which wraps to 2 (teal). Neighbouring bays differ
    // by 7, not a multiple of 4, so they never match.
    Engine::Material& fabric = CurtainMaterial(bay * 7 + static_cast<int>(floor.GetTransform().LocalPosition().y));
    // Each curtain covers 22.5 percent of the window, leaving the middle 55 percent open. At
    // depths 0.45 to 0.5 they hang behind the wall and in front of a victim, who stands at 0.6.
    const float width = HalfWindow() * 0.45f;
    const float x = BayX(bay);
    const std::string name = BaySuffix(bay);
    AddPiece(floor, "Curtain Left" + name, {x - HalfWindow(), sill + 0.1f, 0.45f},
             {x - HalfWindow() + width, head, 0.5f}, fabric);
    AddPiece(floor, "Curtain Right" + name, {x + HalfWindow() - width, sill + 0.1f, 0.45f},
             {x + HalfWindow(), head, 0.5f}, fabric);
  }

  /// Offices: one glass band across the floor, steel mullions at every bay edge and centre, and
  /// steel rails at its sill and head.
  void AddGlassBand(Engine::SceneObject& floor, float sill) {
    const float head = FacadeGrid::WindowHead(_plan);
    AddPiece(floor, "Glass Band", {-HalfWidth(), sill, 0.1f}, {HalfWidth(), head, 0.14f}, _materials.Glass);
    AddPiece(floor, "Sill Rail", {-HalfWidth(), sill - 0.06f, -0.06f}, {HalfWidth(), sill + 0.04f, 0.14f},
             _materials.Trim);
    AddPiece(floor, "Head Rail", {-HalfWidth(), head - 0.04f, -0.06f}, {HalfWidth(), head + 0.06f, 0.14f},
             _materials.Trim);
    const float halfBay = FacadeGrid::BayWidth(_plan) * 0.5f;
    // Walks in half-bay steps from the left edge to the right one, both included: five bays give
    // 11 lines. Even lines are bay edges and get bars 0.14 wide, odd lines are bay centres and get
    // 0.07.
    for (int line = 0; line <= Bays() * 2; ++line) {
      const float x = -HalfWidth() + halfBay * static_cast<float>(line);
      const float half = line % 2 == 0 ? 0.07f : 0.035f;
      AddPiece(floor, "Mullion " + std::to_string(line + 1), {x - half, sill, -0.06f}, {x + half, head, 0.1f},
               _materials.Trim);
    }
  }

  /// The way in, in the middle bay: a door with its frame, under a canopy that runs along the front.
  void AddEntrance(Engine::SceneObject& floor) {
    // Integer division: five bays give index 2, the exact middle; four also give 2, the bay just
    // right of the centre.
    const float x = BayX(Bays() / 2);
    const float half = DoorWidth * 0.5f;
    // Door, frame and handle are laid over the shop window of this bay, which is built all the
    // same. Towards the street the frame reaches -0.02, the door -0.06 and the handle -0.12, so
    // each shows in front of the one before.
    AddPiece(floor, "Door Frame", {x - half - 0.1f, 0, -0.02f}, {x + half + 0.1f, DoorHeight + 0.1f, 0.1f},
             _materials.Trim);
    AddPiece(floor, "Door", {x - half, 0, -0.06f}, {x + half, DoorHeight, 0.02f}, _materials.Door);
    AddPiece(floor, "Door Handle", {x + half - 0.22f, 1.0f, -0.12f}, {x + half - 0.12f, 1.12f, -0.06f},
             _materials.Metal);
    const float canopy = FacadeGrid::WindowHead(_plan) + 0.05f;
    AddPiece(floor, "Canopy", {-HalfWidth() - 0.2f, canopy, -1.0f}, {HalfWidth() + 0.2f, canopy + 0.16f, 0},
             _style == Style::Homes ? _materials.Awning : _materials.Panel);
  }

  /// Homes: balconies with railings on a changing set of bays of the upper floors.
  void AddBalconies(Engine::SceneObject& floor, int index) {
    for (int bay = 0; bay < Bays(); ++bay) {
      // Moves the balconies one bay to the left with each floor. With five bays, floor 1 has one
      // at bay 2, floor 2 at bays 1 and 4, floor 3 at bays 0 and 3.
      if ((bay + index) % 3 != 0) continue;
      const float left = BayX(bay) - HalfWindow() - 0.25f;
      const float right = BayX(bay) + HalfWindow() + 0.25f;
      const std::string name = BaySuffix(bay);
      AddPiece(floor, "Balcony" + name, {left, -0.05f, -BalconyReach}, {right, 0.1f, 0}, _materials.Trim);
      AddPiece(floor, "Rail" + name, {left, 0.95f, -BalconyReach}, {right, 1.02f, -BalconyReach + 0.07f},
               _materials.Metal);
      for (const float side : {left, right - 0.05f}) {
        AddPiece(floor, "Side Rail" + name, {side, 0.95f, -BalconyReach}, {side + 0.05f, 1.02f, 0}, _materials.Metal);
      }
      constexpr int Balusters = 6;
      for (int post = 0; post < Balusters; ++post) {
        // Spreads the posts evenly with both ends flush: post 0 starts at left, post 5 at right
        // minus its own width of 0.04.
        const float x = left + (right - left - 0.04f) * static_cast<float>(post) / (Balusters - 1);
        AddPiece(floor, "Baluster" + name, {x, 0.1f, -BalconyReach + 0.01f}, {x + 0.04f, 0.95f, -BalconyReach + 0.05f},
                 _materials.Metal);
      }
    }
  }

  /// Side and back walls, each one piece for the whole height.
  void AddShell() {
    const float top = FacadeGrid::TowerHeight(_plan);
    const float depth = FacadeGrid::Depth;
    Engine::Material& sides = _materials.Wall;
    AddPiece(_building, "Left Wall", {-HalfWidth() - 0.3f, 0, 0}, {-HalfWidth(), top, depth}, sides);
    AddPiece(_building, "Right Wall", {HalfWidth(), 0, 0}, {HalfWidth() + 0.3f, top, depth}, sides);
    AddPiece(_building, "Back Wall", {-HalfWidth(), 0, depth - Wall}, {HalfWidth(), top, depth}, sides);
    // Wraps the front edge: it overlaps the front by 0.05 and sticks out 0.1 beyond both the
    // facade and the side wall, hiding the seam between them.
    AddPiece(_building, "Corner Left", {-HalfWidth() - 0.4f, 0, -0.1f}, {-HalfWidth() + 0.05f, top, 0.3f},
             _materials.Trim);
    AddPiece(_building, "Corner Right", {HalfWidth() - 0.05f, 0, -0.1f}, {HalfWidth() + 0.4f, top, 0.3f},
             _materials.Trim);
  }

  /// The roof: slab, parapet with coping, a water tank on legs, cooling units, a stair housing and an antenna.
  void AddRoof() {
    Engine::SceneObject& roof = _building.CreateChild("Roof");
    roof.GetTransform().SetLocalPosition({0, FacadeGrid::TowerHeight(_plan), 0});
    const float w = HalfWidth() + 0.3f;
    const float depth = FacadeGrid::Depth;
    AddPiece(roof, "Roof Slab", {-w, 0, 0}, {w, 0.3f, depth}, _materials.Roof);
    AddPiece(roof, "Parapet Front", {-w - 0.1f, 0.3f, -0.1f}, {w + 0.1f, ParapetHeight, 0.2f}, Facing());
    AddPiece(roof, "Coping", {-w - 0.15f, ParapetHeight, -0.15f}, {w + 0.15f, ParapetHeight + 0.1f, 0.25f},
             _materials.Trim);
    AddPiece(roof, "Parapet Back", {-w, 0.3f, depth - 0.2f}, {w, ParapetHeight, depth}, Facing());
    AddPiece(roof, "Parapet Left", {-w, 0.3f, 0}, {-w + 0.2f, ParapetHeight, depth}, Facing());
    AddPiece(roof, "Parapet Right", {w - 0.2f, 0.3f, 0}, {w, ParapetHeight, depth}, Facing());

    // Scales with the tower: at width 12 the tank's centre is at -3.3. Legs, tank and lid meet at
    // heights 1.6 and 3.4, so moving one means moving the next.
    const float tankX = -HalfWidth() * 0.55f;
    AddPiece(roof, "Tank Legs", {tankX - 0.7f, 0.3f, 4.3f}, {tankX + 0.7f, 1.6f, 5.7f}, _materials.Metal);
    AddPiece(roof, "Water Tank", {tankX - 0.9f, 1.6f, 4.1f}, {tankX + 0.9f, 3.4f, 5.9f}, _materials.Door,
             Engine::BuiltinMesh::Cylinder);
    AddPiece(roof, "Tank Lid", {tankX - 0.95f, 3.4f, 4.05f}, {tankX + 0.95f, 3.7f, 5.95f}, _materials.Metal,
             Engine::BuiltinMesh::Cylinder);
    for (int unit = 0; unit < 3; ++unit) {
      const float x = HalfWidth() * 0.2f + 1.3f * static_cast<float>(unit);
      AddPiece(roof, "Cooling Unit " + std::to_string(unit + 1), {x - 0.5f, 0.3f, 1.6f}, {x + 0.5f, 1.0f, 2.6f},
               _materials.Metal);
      AddPiece(roof, "Fan " + std::to_string(unit + 1), {x - 0.35f, 1.0f, 1.75f}, {x + 0.35f, 1.05f, 2.45f},
               _materials.Stone, Engine::BuiltinMesh::Cylinder);
    }
    AddPiece(roof, "Stair Housing", {HalfWidth() * 0.3f, 0.3f, 4.5f}, {HalfWidth() * 0.3f + 2.2f, 2.8f, 7.2f},
             Facing());
    // Stands on the stair housing: the same 0.3 anchor plus 1.8 keeps it within the housing's
    // width of 2.2, and its foot at 2.8 is the housing's top. Change them together.
    const float mastX = HalfWidth() * 0.3f + 1.8f;
    AddPiece(roof, "Antenna Mast", {mastX - 0.04f, 2.8f, 5.8f}, {mastX + 0.04f, 6.5f, 5.88f}, _materials.Metal,
             Engine::BuiltinMesh::Cylinder);
    AddPiece(roof, "Antenna Bar", {mastX - 0.6f, 5.6f, 5.81f}, {mastX + 0.6f, 5.65f, 5.86f}, _materials.Metal);
  }

  Engine::SceneObject& _building;
  const TowerPlan& _plan;
  // Declared before _materials, and so initialised before it: an unknown style throws before a
  // material is made.
  Style _style;
  TowerMaterials _materials;
};

}  // namespace

// To be run once per building, after its floors exist: a second run would take the walls and the
// roof for floors too.
void AddTowerLook(Engine::SceneObject& buildingObject, const TowerPlan& plan) {
  TowerLookBuilder(buildingObject, plan).Build();
}

}  // namespace Content
