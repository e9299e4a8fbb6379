/*
 * Checks which targets a rotatable box query returns, and that a damager can consume the result
 * directly. Tests place small circles at chosen points, pose the area, and compare the names from
 * Overlap with those expected. No frame runs between placing and asking, so the query has to see
 * current positions, rotations and layers without a physics step.
 */
#include "gameplay/shooting/rectangular_damage_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "support/runtime_fixture.h"

using Engine::LayerMask;
using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using TheGame::OverlapSequence;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;
using TheGame::Shooting::RectangularDamageArea;

namespace {

// Walks the sequence as a damager would and keeps a null entry visible as "-", so a lost target
// cannot pass unnoticed as a shorter list.
std::vector<std::string> Names(const OverlapSequence<Damageable>& targets) {
  std::vector<std::string> names;
  for (Damageable* target : targets) names.push_back(target != nullptr ? target->GetSceneObject().Name() : "-");
  return names;
}

class RectangularDamageAreaTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Area = &TestScene().CreateObject("Area").AddComponent<RectangularDamageArea>();
    Area->SetLayers(LayerMask::FromLayers({0}));
    Area->Size = {2, 2};
  }

  // The radius of 0.02 makes each target nearly a point, so its position decides whether it is
  // covered: at 0.9 it ends at 0.92, inside an edge at 1.
  Damageable& Target(const std::string& name, Vector2 position, int layer = 0) {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition({position, 0});
    object.AddComponent<Engine::CircleCollider2D>().SetRadius(0.02f);
    return object.AddComponent<Damageable>();
  }

  RectangularDamageArea* Area = nullptr;
};

// A 2 x 2 box around the origin: its corners reach (±1, ±1); turned by 45 degrees its corners lie
// on the axes at a distance of √2 ≈ 1.41.
TEST_F(RectangularDamageAreaTest, TurnedBoxCatchesOnlyWhatItsTurnedShapeCovers) {
  struct Case {
    const char* Name;
    Vector2 Position;
    bool InUpright;
    bool InTurned;
  };
  const Case cases[] = {
      {"Centre", {0, 0}, true, true},
      {"UprightCorner", {0.9f, 0.9f}, true, false},
      {"OtherUprightCorner", {-0.9f, 0.9f}, true, false},
      {"TurnedCornerOnX", {1.3f, 0}, false, true},
      {"TurnedCornerOnY", {0, -1.3f}, false, true},
      {"InBoth", {0.5f, 0.5f}, true, true},
      {"OutsideBoth", {1.5f, 1.5f}, false, false},
  };
  std::vector<std::string> upright;
  std::vector<std::string> turned;
  // Targets are created in table order and the expected names are collected in that same order.
  // ElementsAreArray compares order too, so a new row needs no other change.
  for (const Case& c : cases) {
    Target(c.Name, c.Position);
    if (c.InUpright) upright.push_back(c.Name);
    if (c.InTurned) turned.push_back(c.Name);
  }

  EXPECT_THAT(Names(Area->Overlap()), ElementsAreArray(upright));
  // Seen along the turned box's own axes, (0.9, 0.9) lies 0.9 × √2 ≈ 1.27 out, beyond the half
  // size of 1, while (1.3, 0) lies about 0.92 out on both and is covered.
  Area->GetTransform().SetRotation(Engine::Euler({0, 0, 45}));
  EXPECT_THAT(Names(Area->Overlap()), ElementsAreArray(turned));
  // -315 is 45 less a full turn, so the same targets must come back.
  Area->GetTransform().SetRotation(Engine::Euler({0, 0, -315}));
  EXPECT_THAT(Names(Area->Overlap()), ElementsAreArray(turned));
}

TEST_F(RectangularDamageAreaTest, AngleIsTheWorldRotationAboutZ) {
  Engine::SceneObject& parent = TestScene().CreateObject("Parent");
  parent.GetTransform().SetRotation(Engine::Euler({0, 0, 45}));
  // The child has no rotation of its own; the 45 degrees come from its parent, so reading the
  // local angle would find the upright corner instead.
  auto& child = parent.CreateChild("Child").AddComponent<RectangularDamageArea>();
  child.SetLayers(LayerMask::FromLayers({0}));
  child.Size = {2, 2};
  Target("UprightCorner", {0.9f, 0.9f});
  Target("TurnedCorner", {1.3f, 0});
  EXPECT_THAT(Names(child.Overlap()), ElementsAre("TurnedCorner"));
}

TEST_F(RectangularDamageAreaTest, OffsetShiftsTheCentreWithoutTurningAndLayersFilter) {
  Area->GetTransform().SetPosition({5, 0, 0});
  Area->GetTransform().SetRotation(Engine::Euler({0, 0, 90}));
  // Added unturned, the offset moves the centre from (5, 0) to (7, 0); turned with the object it
  // would land on (5, 2).
  Area->Offset = {2, 0};
  Area->Size = {1, 4};  // turned by 90 degrees: 4 wide, 1 high, around (7, 0)
  Target("Wide", {8.8f, 0});
  // Lies 1.5 above the centre, within the untilted half height of 2 but beyond the turned one of
  // 0.5.
  Target("High", {7, 1.5f});
  Target("Masked", {7, 0}, 6);
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("Wide"));

  Area->SetLayers(LayerMask::FromLayers({0, 6}));
  EXPECT_EQ(Area->Layers(), LayerMask::FromLayers({0, 6}));
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("Wide", "Masked"));
}

TEST_F(RectangularDamageAreaTest, DamagesEveryTargetInsideOnce) {
  Damageable& inside = Target("Inside", {0.5f, 0});
  Damageable& outside = Target("Outside", {3, 0});
  auto& hitter = TestScene().CreateObject("Hitter").AddComponent<Damager>();
  hitter.SetDamage(3);
  hitter.DoDamage(Area->Overlap());
  EXPECT_EQ(inside.CurrentHealth(), 7);
  EXPECT_EQ(outside.CurrentHealth(), 10);
}

}  // namespace
