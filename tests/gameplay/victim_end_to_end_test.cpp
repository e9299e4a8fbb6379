/*
 * Plays one fire through a three-floor tower: a fire spot lights, and each victim on its floor
 * turns into a ragdoll and is thrown away from the floor's explosion point. The victims are copied
 * from one template whose kill event is bound to the ragdoll and the blast, so the test calls
 * neither itself. A second group one floor higher is the control and must not move at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector_math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/building_floor.h"
#include "gameplay/placeable.h"
#include "gameplay/victim.h"
#include "support/gameplay/test_building.h"
#include "support/gameplay/victim_figure.h"
#include "support/runtime_fixture.h"

using Engine::Vector3;
using TestSupport::TestBuilding;
using TestSupport::VictimFigure;
using TheGame::Victim;

namespace {

// Floors stand at y 0, 4 and 8, with their explosion points at y 1, 5 and 9.
constexpr float FloorHeight = 4;

/// Where a body stood before the fire.
struct BodyStart {
  Engine::RigidBody* Body;
  Vector3 Position;
};

class VictimEndToEndTest : public TestSupport::RuntimeFixture {
 public:
  /// Three floors with fire spots at their far corners and an explosion point at their centre,
  /// 1 above the floor; floor 0 burns from the start.
  void SetUp() override {
    RuntimeFixture::SetUp();
    Tower.emplace(TestScene());
    Tower->Building.LastActivatedFloor = 0;
    TheGame::Placeable& fireSpot = TestBuilding::FireTemplate();
    for (int i = 0; i < 3; ++i) {
      const float y = FloorHeight * static_cast<float>(i);
      TheGame::BuildingFloor& floor = Tower->AddFloor({{-6, y, -3}, {6, y, -3}}, fireSpot);
      Engine::SceneObject& blast = floor.GetSceneObject().CreateChild("Blast");
      blast.GetTransform().SetPosition({0, y + 1, 0});
      floor.ExplosionPoint = blast.GetTransform();
    }
  }

  /// Three victims around the centre of `floor`, made from `templ` as a level's content would be.
  std::vector<Victim*> PlaceVictims(const Victim& templ, int floor) {
    std::vector<Victim*> placed;
    Engine::Transform& floorTransform = Tower->Building.Floors[floor]->GetTransform();
    const float y = FloorHeight * static_cast<float>(floor);
    const std::array<Vector3, 3> spots{Vector3(2.5f, y, 0), Vector3(-2.5f, y, 1), Vector3(0, y, 2.5f)};
    for (const Vector3& spot : spots) {
      Victim& victim = Engine::Instantiate(templ, &floorTransform);
      victim.GetTransform().SetPosition(spot);
      placed.push_back(&victim);
    }
    return placed;
  }

  static std::vector<BodyStart> Bodies(const std::vector<Victim*>& victims) {
    std::vector<BodyStart> bodies;
    for (const Victim* victim : victims) {
      for (const auto& body : victim->RagdollRigidbodies)
        bodies.push_back({body.Get(), body->GetTransform().Position()});
    }
    return bodies;
  }

  std::optional<TestBuilding> Tower;
};

TEST_F(VictimEndToEndTest, AFloorCatchingFireThrowsItsVictimsAwayFromItsExplosionPoint) {
  Victim& templ = VictimFigure::VictimTemplate();
  // The order matters: the first call frees the bodies, and the second can then push them. Both
  // are bound on the template, and each copy is expected to act on itself.
  templ.OnKill.Bind(templ, &Victim::TurnOnRagdoll);
  templ.OnKill.Bind(templ, &Victim::Explode);
  const std::vector<Victim*> burning = PlaceVictims(templ, 1);
  const std::vector<Victim*> spared = PlaceVictims(templ, 2);
  Tower->Activate();
  // Lets two frames pass before the start positions are taken, so waking up is not counted as
  // movement by the fire.
  Frames(2, 0.02f);
  const std::vector<BodyStart> burningBodies = Bodies(burning);
  const std::vector<BodyStart> sparedBodies = Bodies(spared);
  // Three victims with four bodies each; an empty list would let the loop below pass without
  // checking anything.
  ASSERT_EQ(burningBodies.size(), 12u);
  // The fire on floor 0 must not have climbed yet, or the victims could already be ragdolls.
  ASSERT_FALSE(Tower->Building.Floors[1]->IsFloorActive());

  // Lights one fire spot on floor 1; ten frames of 0.02 then give the blast 0.2 seconds to act.
  Tower->Placed(1)[0]->SetIsActive(true);
  Frames(10, 0.02f);

  const Vector3 blast = Tower->Building.Floors[1]->ExplosionPoint->Position();
  for (const Victim* victim : burning) EXPECT_FALSE(victim->CachedAnimator->Enabled());
  for (const BodyStart& start : burningBodies) {
    SCOPED_TRACE(start.Body->GetSceneObject().Name() + " at x " + std::to_string(start.Position.x));
    const Vector3 now = start.Body->GetTransform().Position();
    EXPECT_FALSE(start.Body->IsKinematic());
    EXPECT_GT(Engine::Distance(now, blast), Engine::Distance(start.Position, blast) + 0.1f);
    EXPECT_GT(Engine::Dot(start.Body->Velocity(), now - blast), 0.0f);
  }
  for (const Victim* victim : spared) EXPECT_TRUE(victim->CachedAnimator->Enabled());
  for (const BodyStart& start : sparedBodies) {
    SCOPED_TRACE(start.Body->GetSceneObject().Name());
    EXPECT_TRUE(start.Body->IsKinematic());
    // Compared exactly, since a kinematic body that nothing moves keeps its position to the last
    // bit.
    EXPECT_EQ(start.Body->GetTransform().Position(), start.Position);
    EXPECT_EQ(start.Body->Velocity(), Vector3(0, 0, 0));
  }
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
