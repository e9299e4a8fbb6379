/*
 * Dresses the street around the tower with pavements, road markings, lamps, hydrants, barriers,
 * cones, trees, neighbouring buildings and a skyline, put together from boxes, cylinders and
 * spheres. One set of materials is made first and handed down by reference through a small builder
 * that places shapes in the frame of its group object. Helpers open a sub-group per prop, so a
 * prop's parts are given relative to its own base. The layout constants fix the road, while lamps,
 * hydrants, trees and neighbours also shift with the tower's width.
 */
#include "content/street_props.h"

#include <cmath>
#include <glm/trigonometric.hpp>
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

/// The street's layout across its length: the tower's pavement reaches the facade at z = 0, the roadway runs from
/// the near kerb to the far kerb, and the far pavement lies behind the player's camera.
constexpr float StreetHalfLength = 70;
// z falls from the tower towards the far side, so the roadway is 24 units wide, from -3 down to
// -27.
constexpr float NearKerbZ = -3;
constexpr float FarKerbZ = -27;
constexpr float FarPavementEdgeZ = -31;
constexpr float PavementHeight = 0.12f;
// Paint is a thin box rather than a flat sheet: its top lies 0.01 above y = 0, which keeps it
// clear of a road surface at that height.
constexpr float PaintHeight = 0.01f;
// (-3 + -27) * 0.5 puts the centre line at z = -15.
constexpr float CentreLineZ = (NearKerbZ + FarKerbZ) * 0.5f;
/// Where the onlookers stand, on both sides of the fire ground: x in ±[CrowdInnerX, CrowdOuterX].
constexpr float CrowdInnerX = 10;
constexpr float CrowdOuterX = 25;
// The front is the edge nearer the tower, so it has the larger z of the two.
constexpr float CrowdFrontZ = -4;
constexpr float CrowdBackZ = -12;
/// Street lamps stand this far back on the pavement, so that their arms stay behind z = -2.
constexpr float NearLampZ = -0.9f;
constexpr float LampHeight = 5;
constexpr float LampArm = 0.7f;

// Looks up every material once, when an instance is made. The members are references, so shapes
// can be given a mutable material even through a const StreetMaterials.
struct StreetMaterials {
  Engine::Material& Pavement = SharedMaterial("Paving", {0.33f, 0.32f, 0.31f, 1}, 0.2f);
  Engine::Material& Kerb = SharedMaterial("Kerb Stone", {0.52f, 0.51f, 0.49f, 1}, 0.2f);
  Engine::Material& WhitePaint = SharedMaterial("Road Paint White", {0.9f, 0.9f, 0.86f, 1}, 0.2f);
  Engine::Material& YellowPaint = SharedMaterial("Road Paint Yellow", {0.95f, 0.75f, 0.1f, 1}, 0.2f);
  Engine::Material& LampPost = SharedMaterial("Lamp Post Green", {0.12f, 0.2f, 0.17f, 1}, 0.6f);
  Engine::Material& LampGlow = SharedMaterial("Lamp Glow", {1, 0.9f, 0.65f, 1}, 0.9f, {1, 0.82f, 0.5f, 1});
  Engine::Material& HydrantRed = SharedMaterial("Hydrant Red", {0.8f, 0.1f, 0.06f, 1}, 0.6f);
  Engine::Material& Metal = SharedMaterial("Chrome", {0.78f, 0.8f, 0.84f, 1}, 0.9f);
  Engine::Material& BarrierRed = SharedMaterial("Barrier Red", {0.85f, 0.12f, 0.1f, 1}, 0.4f);
  Engine::Material& BarrierWhite = SharedMaterial("Reflective White", {0.95f, 0.95f, 0.92f, 1}, 0.5f);
  Engine::Material& ConeOrange = SharedMaterial("Cone Orange", {1, 0.42f, 0.05f, 1}, 0.4f);
  Engine::Material& Bark = SharedMaterial("Bark", {0.3f, 0.2f, 0.13f, 1}, 0.1f);
  Engine::Material& Leaves = SharedMaterial("Leaves", {0.2f, 0.42f, 0.18f, 1}, 0.15f);
  Engine::Material& Brick = SharedMaterial("Brick Red", {0.55f, 0.27f, 0.2f, 1}, 0.15f);
  Engine::Material& Plaster = SharedMaterial("Plaster Cream", {0.85f, 0.8f, 0.68f, 1}, 0.2f);
  Engine::Material& Sandstone = SharedMaterial("Sandstone", {0.74f, 0.64f, 0.5f, 1}, 0.2f);
  Engine::Material& BlueGrey = SharedMaterial("Plaster Blue Grey", {0.55f, 0.6f, 0.66f, 1}, 0.2f);
  Engine::Material& Windows = SharedMaterial("Dark Windows", {0.08f, 0.1f, 0.13f, 1}, 0.8f);
  Engine::Material& Roof = SharedMaterial("Roof Grey", {0.3f, 0.3f, 0.32f, 1}, 0.2f);
  Engine::Material& AwningGreen = SharedMaterial("Awning Green", {0.1f, 0.45f, 0.3f, 1}, 0.2f);
  Engine::Material& AwningRed = SharedMaterial("Awning Red", {0.7f, 0.15f, 0.15f, 1}, 0.2f);
  Engine::Material& Distant = SharedMaterial("Distant Building", {0.45f, 0.5f, 0.58f, 1}, 0.1f);
};

/// Puts built-in shapes under one group object, in its frame.
class Props {
 public:
  // Holds just two references, so passing a Props by value copies no scene objects; the copy adds
  // to the same group.
  Props(Engine::SceneObject& group, const StreetMaterials& look) : Look(look), _group(group) {}

  // Must outlive every Props that refers to it; sub-groups hand the same reference on.
  const StreetMaterials& Look;

  /// A sub-group placed at `position`, turned by `yawDegrees` about y.
  Props Group(const char* name, Engine::Vector3 position, float yawDegrees = 0) {
    Engine::SceneObject& group = _group.CreateChild(name);
    group.GetTransform().SetLocalPosition(position);
    group.GetTransform().SetLocalRotation(Engine::Euler({0, yawDegrees, 0}));
    return Props(group, Look);
  }
  void Box(const char* name, Engine::Vector3 centre, Engine::Vector3 size, Engine::Material& material,
           float yawDegrees = 0) {
    Add(name, Engine::BuiltinMesh::Cube, centre, size, {0, yawDegrees, 0}, material);
  }
  /// A box lying on the ground between two heights.
  void Slab(const char* name, float fromX, float toX, float fromZ, float toZ, float bottom, float top,
            Engine::Material& material) {
    // Turns edges into a centre and a size: from z = -3 to z = 12 gives centre 4.5 and depth 15.
    // Each "from" must be below its "to", or the size becomes negative.
    Box(name, {(fromX + toX) * 0.5f, (bottom + top) * 0.5f, (fromZ + toZ) * 0.5f},
        {toX - fromX, top - bottom, toZ - fromZ}, material);
  }
  /// A cylinder standing on `base`.
  void Post(const char* name, Engine::Vector3 base, float diameter, float height, Engine::Material& material) {
    // Shapes are placed by their centre, so the base is raised by half the height: a post of
    // height 0.55 on a base at 0.08 is centred at 0.355.
    Add(name, Engine::BuiltinMesh::Cylinder, base + Engine::Vector3{0, height * 0.5f, 0}, {diameter, height, diameter},
        {}, material);
  }
  void Ball(const char* name, Engine::Vector3 centre, Engine::Vector3 size, Engine::Material& material) {
    Add(name, Engine::BuiltinMesh::Sphere, centre, size, {}, material);
  }

 private:
  void Add(const char* name, Engine::BuiltinMesh mesh, Engine::Vector3 centre, Engine::Vector3 size,
           Engine::Vector3 euler, Engine::Material& material) {
    ModelKit::AddShape(_group, name, mesh, centre, size, euler, material);
  }

  Engine::SceneObject& _group;
};

void AddPavements(Props props) {
  const StreetMaterials& look = props.Look;
  constexpr float L = StreetHalfLength;
  // Runs on past the facade at z = 0 to z = 12, so there is paving under the tower and its
  // neighbours as well.
  props.Slab("Tower Pavement", -L, L, NearKerbZ, 12, 0, PavementHeight, look.Pavement);
  // The kerb occupies the outer 0.25 of the pavement and stands 0.04 higher, so the two top faces
  // do not coincide and flicker.
  props.Slab("Near Kerb", -L, L, NearKerbZ, NearKerbZ + 0.25f, 0, PavementHeight + 0.04f, look.Kerb);
  props.Slab("Far Pavement", -L, L, FarPavementEdgeZ, FarKerbZ, 0, PavementHeight, look.Pavement);
  props.Slab("Far Kerb", -L, L, FarKerbZ - 0.25f, FarKerbZ, 0, PavementHeight + 0.04f, look.Kerb);
  // Starts at the pavement's top instead of the ground, so the step rises from 0.12 to 0.22.
  props.Slab("Entrance Step", -1.5f, 1.5f, -1.2f, 0, PavementHeight, PavementHeight + 0.1f, look.Kerb);
}

/// Edge lines, a dashed centre line and a yellow keep-clear box in front of the tower's door.
void AddMarkings(Props props) {
  const StreetMaterials& look = props.Look;
  constexpr float L = StreetHalfLength;
  // The lines lie 0.45 inside the kerbs, at z = -3.45 and z = -26.55.
  for (const float z : {NearKerbZ - 0.45f, FarKerbZ + 0.45f}) {
    props.Slab("Edge Line", -L, L, z - 0.08f, z + 0.08f, 0, PaintHeight, look.WhitePaint);
  }
  constexpr float DashLength = 2.5f;
  // Dashes of 2.5 every 5 units leave gaps of the same length. Multiples of 5 are exact in a
  // float, so the loop does reach the dash at x = 50.
  for (float x = -50; x <= 50; x += 5) {
    props.Slab("Centre Dash", x - DashLength * 0.5f, x + DashLength * 0.5f, CentreLineZ - 0.08f, CentreLineZ + 0.08f, 0,
               PaintHeight, look.WhitePaint);
  }
  constexpr float HalfWidth = 3;
  constexpr float Front = NearKerbZ - 0.7f;
  // With the near kerb at -3 the box spans z = -7.5 to -3.7. `Back` is the smaller value, which is
  // why it comes first in the Slab calls.
  constexpr float Back = NearKerbZ - 4.5f;
  for (const float x : {-HalfWidth, HalfWidth}) {
    props.Slab("Keep Clear Side", x - 0.08f, x + 0.08f, Back, Front, 0, PaintHeight, look.YellowPaint);
  }
  for (const float z : {Back, Front}) {
    props.Slab("Keep Clear End", -HalfWidth, HalfWidth, z - 0.08f, z + 0.08f, 0, PaintHeight, look.YellowPaint);
  }
  // The cross joins the corners of a box 6 wide and 3.8 deep: each bar is about 7.1 long and
  // turned by about 32.4 degrees, once either way.
  const float diagonal = std::hypot(HalfWidth * 2, Front - Back);
  const float angle = glm::degrees(std::atan2(Front - Back, HalfWidth * 2));
  for (const float turn : {-angle, angle}) {
    props.Box("Keep Clear Cross", {0, PaintHeight * 0.5f, (Front + Back) * 0.5f}, {diagonal, PaintHeight, 0.16f},
              look.YellowPaint, turn);
  }
}

/// A lamp whose arm reaches out towards the road, `towardsRoad` being -1 (near side) or +1 (far side).
void AddLamp(Props& lamps, Engine::Vector3 base, float towardsRoad) {
  const StreetMaterials& look = lamps.Look;
  Props lamp = lamps.Group("Street Lamp", base);
  lamp.Post("Lamp Foot", {0, 0, 0}, 0.3f, 0.5f, look.LampPost);
  lamp.Post("Lamp Pole", {0, 0, 0}, 0.12f, LampHeight, look.LampPost);
  // The sign goes into the position alone; the arm's size uses the plain `LampArm`, since a size
  // must stay positive.
  const float reach = towardsRoad * LampArm;
  lamp.Box("Lamp Arm", {0, LampHeight - 0.05f, reach * 0.5f}, {0.08f, 0.08f, LampArm}, look.LampPost);
  // For a near lamp the head's road edge is at z = -0.9 - 0.7 - 0.225 = -1.825, so it stays behind
  // z = -2. A longer arm or head needs this sum checked again.
  lamp.Box("Lamp Head", {0, LampHeight - 0.1f, reach}, {0.3f, 0.12f, 0.45f}, look.LampPost);
  // The glass spans heights 4.815 to 4.845 and the head begins at 4.84, so the pane is sunk
  // slightly into the head and shows below it.
  lamp.Box("Lamp Glass", {0, LampHeight - 0.17f, reach}, {0.24f, 0.03f, 0.38f}, look.LampGlow);
}

void AddLamps(Props lamps, float towerHalfWidth) {
  for (const float side : {-1.0f, 1.0f}) {
    for (const float offset : {3.0f, 15.0f, 27.0f}) {
      AddLamp(lamps, {side * (towerHalfWidth + offset), PavementHeight, NearLampZ}, -1);
    }
    // Far lamps keep fixed x positions, as no tower stands on that side; the near ones above are
    // spaced from the tower's walls.
    for (const float x : {8.0f, 28.0f}) AddLamp(lamps, {side * x, PavementHeight, FarKerbZ - 1.3f}, 1);
  }
}

void AddHydrants(Props hydrants, float towerHalfWidth) {
  const StreetMaterials& look = hydrants.Look;
  // One hydrant stands 1.5 beyond each side of the tower and a third 10 beyond the left side, all
  // 0.6 in from the kerb's road edge.
  for (const float x : {-towerHalfWidth - 1.5f, towerHalfWidth + 1.5f, -towerHalfWidth - 10}) {
    Props hydrant = hydrants.Group("Hydrant", {x, PavementHeight, NearKerbZ + 0.6f});
    hydrant.Post("Hydrant Foot", {0, 0, 0}, 0.4f, 0.08f, look.HydrantRed);
    hydrant.Post("Hydrant Barrel", {0, 0.08f, 0}, 0.28f, 0.55f, look.HydrantRed);
    // The barrel ends at 0.08 + 0.55 = 0.63, so the ball is centred on its top and the upper half
    // forms the dome.
    hydrant.Ball("Hydrant Cap", {0, 0.63f, 0}, {0.3f, 0.2f, 0.3f}, look.HydrantRed);
    hydrant.Box("Hydrant Outlets", {0, 0.42f, 0}, {0.5f, 0.1f, 0.1f}, look.Metal);
    // Negative z faces the road, so the pumper outlet points that way.
    hydrant.Box("Hydrant Pumper", {0, 0.4f, -0.16f}, {0.14f, 0.14f, 0.12f}, look.Metal);
  }
}

/// One barrier from `from` to `to` on the ground: two feet and a red and a white rail.
void AddBarrier(Props& barriers, Engine::Vector3 from, Engine::Vector3 to) {
  const StreetMaterials& look = barriers.Look;
  const Engine::Vector3 span = to - from;
  const float length = std::hypot(span.x, span.z);
  // The group is turned so that its x axis follows the barrier: a span along +x gives 0 degrees,
  // one along +z gives -90. A half turn would not show, as the feet and rails are symmetrical.
  const float yaw = glm::degrees(std::atan2(-span.z, span.x));
  Props barrier = barriers.Group("Barrier", (from + to) * 0.5f, yaw);
  for (const float end : {-0.45f, 0.45f}) {
    barrier.Box("Barrier Foot", {end * length, 0.5f, 0}, {0.08f, 1.0f, 0.45f}, look.BarrierWhite);
  }
  // Rails are 2% shorter than the span, which leaves a small gap between barriers set end to end.
  barrier.Box("Barrier Top Rail", {0, 0.95f, 0}, {length * 0.98f, 0.14f, 0.05f}, look.BarrierRed);
  barrier.Box("Barrier Low Rail", {0, 0.6f, 0}, {length * 0.98f, 0.14f, 0.05f}, look.BarrierWhite);
}

/// Barriers along the onlookers' areas, on the sides that face the fire ground and the tower.
void AddBarriers(Props barriers) {
  constexpr int InnerSegments = 3;
  constexpr int FrontSegments = 6;
  constexpr float InnerX = CrowdInnerX - 0.5f;
  constexpr float FrontZ = CrowdFrontZ + 0.5f;
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < InnerSegments; ++i) {
      // The inner side runs from z = -12 to -3.5, so three barriers are about 2.83 long each. The
      // ends are 0.5 outside the crowd area, so onlookers do not stand in the barrier.
      const float step = (FrontZ - CrowdBackZ) / InnerSegments;
      const float z = CrowdBackZ + step * static_cast<float>(i);
      AddBarrier(barriers, {side * InnerX, 0, z}, {side * InnerX, 0, z + step});
    }
    for (int i = 0; i < FrontSegments; ++i) {
      // The front runs from x = 9.5 to 25.5 in six pieces of about 2.67, starting at the corner
      // where the inner row ends.
      const float step = (CrowdOuterX + 0.5f - InnerX) / FrontSegments;
      const float x = InnerX + step * static_cast<float>(i);
      AddBarrier(barriers, {side * x, 0, FrontZ}, {side * (x + step), 0, FrontZ});
    }
  }
}

/// Two tapers of cones that close the road on either side of the fire engine.
void AddCones(Props cones) {
  const StreetMaterials& look = cones.Look;
  constexpr int ConesPerTaper = 5;
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < ConesPerTaper; ++i) {
      const float step = static_cast<float>(i);
      // Each taper goes from x = 6.5, z = -20 to x = 8.3, z = -14.4, moving outwards as it nears
      // the tower; `side` mirrors it.
      Props cone = cones.Group("Traffic Cone", {side * (6.5f + step * 0.45f), 0, -20 + step * 1.4f});
      cone.Box("Cone Foot", {0, 0.02f, 0}, {0.42f, 0.04f, 0.42f}, look.ConeOrange);
      // The pieces stack without gaps: the foot ends at 0.04, the body at 0.34, the band at 0.48
      // and the tip at 0.72. Changing one height means moving the bases above it.
      cone.Post("Cone Body", {0, 0.04f, 0}, 0.32f, 0.3f, look.ConeOrange);
      cone.Post("Cone Band", {0, 0.34f, 0}, 0.24f, 0.14f, look.BarrierWhite);
      cone.Post("Cone Tip", {0, 0.48f, 0}, 0.15f, 0.24f, look.ConeOrange);
    }
  }
}

void AddTrees(Props trees, float towerHalfWidth) {
  const StreetMaterials& look = trees.Look;
  for (const float side : {-1.0f, 1.0f}) {
    // These offsets fall midway between the near lamps at 3, 15 and 27, so trees and lamps
    // alternate along the pavement.
    for (const float offset : {9.0f, 21.0f}) {
      Props tree = trees.Group("Tree", {side * (towerHalfWidth + offset), PavementHeight, -0.5f});
      tree.Post("Trunk", {0, 0, 0}, 0.25f, 2.6f, look.Bark);
      // The crown reaches down to 2.2 while the trunk ends at 2.6, so the trunk's top is hidden
      // inside the leaves.
      tree.Ball("Crown", {0, 3.2f, 0}, {2.2f, 2.0f, 2.2f}, look.Leaves);
      tree.Ball("Crown Top", {0.2f, 4.1f, 0.1f}, {1.4f, 1.3f, 1.4f}, look.Leaves);
    }
  }
}

/// A low building beside the tower: a block with a parapet, dark window bands per storey and a shop front with an
/// awning at street level.
struct NeighbourPlan {
  float FromX;
  float ToX;
  int Storeys;
  Engine::Material& Walls;
  Engine::Material& Awning;
};

void AddNeighbour(Props& neighbours, const NeighbourPlan& plan) {
  const StreetMaterials& look = neighbours.Look;
  constexpr float StoreyHeight = 3.2f;
  constexpr float Front = 0.5f;
  constexpr float Back = 9.5f;
  const float height = StoreyHeight * static_cast<float>(plan.Storeys);
  // The group sits at the middle of the plan's x range, so the parts below can be laid out
  // symmetrically from `-half` to `half`.
  Props building = neighbours.Group("Neighbour", {(plan.FromX + plan.ToX) * 0.5f, 0, 0});
  const float half = (plan.ToX - plan.FromX) * 0.5f;
  building.Slab("Block", -half, half, Front, Back, 0, height, plan.Walls);
  building.Slab("Parapet", -half - 0.1f, half + 0.1f, Front - 0.1f, Back + 0.1f, height, height + 0.4f, look.Roof);
  // Starts at 1 because the ground storey gets the shop window instead. Storey 1 has its band from
  // 4.1 to 5.6, below the next floor at 6.4; a building of one storey gets no band.
  for (int storey = 1; storey < plan.Storeys; ++storey) {
    const float sill = StoreyHeight * static_cast<float>(storey) + 0.9f;
    building.Slab("Window Band", -half + 0.6f, half - 0.6f, Front - 0.05f, Front, sill, sill + 1.5f, look.Windows);
  }
  // Windows stand 0.05 out from the wall at `Front`; flush with it, the two faces would coincide.
  building.Slab("Shop Window", -half + 0.8f, half - 0.8f, Front - 0.05f, Front, 0.4f, 2.4f, look.Windows);
  // Reaches 1.3 out over the pavement, to z = -0.8, and hangs 0.2 above the top of the shop
  // window.
  building.Slab("Awning", -half + 0.6f, half - 0.6f, Front - 1.3f, Front, 2.6f, 2.8f, plan.Awning);
}

void AddNeighbours(Props neighbours, float towerHalfWidth) {
  const StreetMaterials& look = neighbours.Look;
  // Leaves 4 units free beside the tower. For a tower 20 wide, `near` is 14: the left buildings
  // cover x = -24 to -14 and x = -37 to -25, with a gap of 1 between them.
  const float near = towerHalfWidth + 4;
  AddNeighbour(neighbours, {-near - 10, -near, 3, look.Brick, look.AwningGreen});
  AddNeighbour(neighbours, {-near - 23, -near - 11, 2, look.Plaster, look.AwningRed});
  AddNeighbour(neighbours, {near, near + 10, 2, look.Sandstone, look.AwningRed});
  AddNeighbour(neighbours, {near + 11, near + 23, 3, look.BlueGrey, look.AwningGreen});
}

/// Plain blocks far behind the tower, seen beside it against the sky.
void AddSkyline(Props skyline) {
  struct Block {
    float X;
    float Z;
    float Width;
    float Height;
  };
  // X is a block's middle, Z its face towards the tower. The first entry covers x = -92 to -78 and
  // z = 60 to 72. The nearest block starts at z = 48, well behind the neighbours' backs at 9.5.
  constexpr Block Blocks[] = {{-85, 60, 14, 18}, {-62, 48, 12, 26}, {-44, 66, 16, 15}, {-26, 52, 10, 30},
                              {-8, 72, 18, 20},  {12, 58, 12, 24},  {30, 50, 14, 16},  {48, 64, 10, 32},
                              {66, 54, 16, 19},  {86, 62, 12, 23}};
  for (const Block& block : Blocks) {
    skyline.Slab("Distant Block", block.X - block.Width * 0.5f, block.X + block.Width * 0.5f, block.Z, block.Z + 12, 0,
                 block.Height, skyline.Look.Distant);
  }
}

}  // namespace

void AddStreetProps(Engine::Scene& scene, float towerWidth) {
  Engine::SceneObject& root = scene.CreateObject("Street Props");
  // Lives until the end of this function, longer than all the Props below that refer to it.
  const StreetMaterials look;
  Props props(root, look);
  const float towerHalfWidth = towerWidth * 0.5f;
  // The empty position leaves each group at the root's origin, so the helpers can use the street's
  // layout coordinates directly. The groups are independent of each other, and their order does
  // not affect the placement.
  AddPavements(props.Group("Pavements", {}));
  AddMarkings(props.Group("Markings", {}));
  AddLamps(props.Group("Lamps", {}), towerHalfWidth);
  AddHydrants(props.Group("Hydrants", {}), towerHalfWidth);
  AddBarriers(props.Group("Barriers", {}));
  AddCones(props.Group("Cones", {}));
  AddTrees(props.Group("Trees", {}), towerHalfWidth);
  AddNeighbours(props.Group("Neighbours", {}), towerHalfWidth);
  AddSkyline(props.Group("Skyline", {}));
}

}  // namespace Content
