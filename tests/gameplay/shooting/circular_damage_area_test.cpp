/*
 * Checks a circular area query and the damage dealt through its result. Overlap fixes the set of
 * colliders at the call and returns a sequence that looks up the target of each collider only
 * while it is walked, giving null where there is none. Damager takes such a sequence and hits its
 * entries in order, skipping nulls. The fixture places small colliders with Dot or Target and
 * records the names of those hit.
 */
#include "gameplay/shooting/circular_damage_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/shooting/damageable.h"
#include "gameplay/shooting/damager.h"
#include "support/runtime_fixture.h"

using Engine::CircleCollider2D;
using Engine::LayerMask;
using Engine::SceneObject;
using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TheGame::OverlapSequence;
using TheGame::Shooting::CircularDamageArea;
using TheGame::Shooting::Damageable;
using TheGame::Shooting::Damager;

namespace {

// The result must allow repeated passes: the first test measures its length and then walks the
// same object again for the names.
static_assert(std::ranges::forward_range<OverlapSequence<Damageable>>);

/// Names of the targets a sequence yields, "-" for a null entry.
std::vector<std::string> Names(const OverlapSequence<Damageable>& targets) {
  std::vector<std::string> names;
  for (Damageable* target : targets) names.push_back(target != nullptr ? target->GetSceneObject().Name() : "-");
  return names;
}

class CircularDamageAreaTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Area = &TestScene().CreateObject("Area").AddComponent<CircularDamageArea>();
    // Layers 0 and 3 are searched. Dot uses 0 by default, so a target on 4 is ignored even inside
    // the circle.
    Area->SetLayers(LayerMask::FromLayers({0, 3}));
    Hitter = &TestScene().CreateObject("Hitter").AddComponent<Damager>();
    Hitter->OnDamageDone.AddListener(
        [this](Damageable& target, Damager&, int) { Hits.push_back(target.GetSceneObject().Name()); });
  }

  /// An object at `position` with a small circle collider, on `layer`.
  SceneObject& Dot(const char* name, Vector2 position, int layer = 0) {
    SceneObject& object = TestScene().CreateObject(name);
    object.SetLayer(layer);
    // Dots sit at z 5 while the area is at another depth, so finding them shows that z plays no
    // part in the query.
    object.GetTransform().SetPosition({position, 5});
    object.AddComponent<CircleCollider2D>().SetRadius(0.05f);
    return object;
  }
  Damageable& Target(const char* name, Vector2 position, int layer = 0) {
    return Dot(name, position, layer).AddComponent<Damageable>();
  }

  CircularDamageArea* Area = nullptr;
  Damager* Hitter = nullptr;
  std::vector<std::string> Hits;
};

TEST_F(CircularDamageAreaTest, ListsATargetOncePerColliderAndDamagesItAsOften) {
  Damageable& single = Target("Single", {0.5f, 0});
  Damageable& twice = Target("Twice", {0, -0.5f}, 3);
  // A second collider on the same object gives the same target a second entry, and so a second
  // hit.
  auto& second = twice.GetSceneObject().AddComponent<Engine::BoxCollider2D>();
  second.SetSize({0.1f, 0.1f});
  Target("Outside", {1.2f, 0});
  Target("OtherLayer", {0, 0.5f}, 4);

  const OverlapSequence<Damageable> found = Area->Overlap();
  EXPECT_EQ(std::ranges::distance(found), 3);
  EXPECT_THAT(Names(found), ElementsAre("Single", "Twice", "Twice"));

  Hitter->DoDamage(Area->Overlap());
  EXPECT_THAT(Hits, ElementsAre("Single", "Twice", "Twice"));
  // Health starts at 10 and each entry costs 1, which leaves 9 after one hit and 8 after two.
  EXPECT_EQ(single.CurrentHealth(), 9);
  EXPECT_EQ(twice.CurrentHealth(), 8);
}

TEST_F(CircularDamageAreaTest, CollidersWithoutADamageableYieldNullsThatDamageSkips) {
  Dot("Wall", {0.2f, 0});
  Target("Target", {-0.2f, 0});
  // The wall keeps its place as a null entry, so code that walks the sequence itself must check
  // each pointer.
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("-", "Target"));
  Hitter->DoDamage(Area->Overlap());
  EXPECT_THAT(Hits, ElementsAre("Target"));
}

TEST_F(CircularDamageAreaTest, CentreIsTheWorldPositionPlusAnOffsetThatIgnoresRotationAndScale) {
  Target("Left", {9, 10});
  Target("Right", {11, 10});
  Engine::Transform& transform = Area->GetTransform();
  transform.SetPosition({10, 10, -3});
  transform.SetRotation(Engine::Euler({0, 0, 90}));
  transform.SetLocalScale({4, 4, 4});
  // Both targets are 1 away, and their colliders reach in to 0.95. A radius of 0.5 finds neither,
  // but scaled by 4 it would be 2 and find both.
  Area->Radius = 0.5f;
  EXPECT_THAT(Names(Area->Overlap()), IsEmpty());

  // The centre is (11, 10). Had the offset followed the object's rotation and scale, it would be
  // (0, 4) and the centre (10, 14), with nothing there.
  Area->Offset = {1, 0};
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("Right"));
  Area->Offset = {-1, 0};
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("Left"));
  Area->Offset = {0, 0};
  Area->Radius = 1;
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("Left", "Right"));
}

TEST_F(CircularDamageAreaTest, QueriesWhenAskedAndLooksTargetsUpWhileEnumerated) {
  SceneObject& late = Dot("Late", {0.3f, 0});
  Damageable& gone = Target("Gone", {-0.3f, 0});
  const OverlapSequence<Damageable> found = Area->Overlap();
  // This target arrives after the query, so the stored result must not contain it; only the fresh
  // query at the end does.
  Target("AfterTheQuery", {0, 0.3f});
  // The collider was already captured without a target. Adding one now still counts, because the
  // lookup waits until the sequence is walked.
  late.AddComponent<Damageable>();
  // Immediate destruction leaves the old result with an entry whose collider is gone. It yields
  // null and keeps its place, while a new query has no such entry.
  Engine::Object::DestroyImmediately(&gone.GetSceneObject());

  // The colliders were fixed by the query; their targets are looked up now.
  EXPECT_THAT(Names(found), ElementsAre("Late", "-"));
  EXPECT_THAT(Names(Area->Overlap()), ElementsAre("Late", "AfterTheQuery"));
}

TEST_F(CircularDamageAreaTest, EmptyAreaDamagesNothing) {
  Target("Far", {5, 5});
  EXPECT_THAT(Names(Area->Overlap()), IsEmpty());
  Hitter->DoDamage(Area->Overlap());
  EXPECT_THAT(Hits, IsEmpty());
}

}  // namespace
