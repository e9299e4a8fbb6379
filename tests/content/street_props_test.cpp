// The street below the tower and the fire engine on it: looks only, low enough between the tower and the
// player's camera that the facade shows over them, and clear of the tower's front and the onlookers' areas.

#include "content/street_props.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fire_engine.h"
#include "engine/assets/object_search.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

namespace {

/// Where the game's camera looks at the facade from, and where the fire engine parks in front of it.
constexpr Engine::Vector3 CameraPosition{0, 7, -24};
constexpr Engine::Vector3 EnginePosition{0, 0, -13.5f};

/// The world box around a renderer's built-in mesh, which fits the unit cube of its object.
Engine::Bounds RendererBounds(const Engine::MeshRenderer& renderer) {
  const Engine::Transform& transform = renderer.GetSceneObject().GetTransform();
  // Starts as a point on one corner and grows over all eight, so the world origin is not drawn in.
  // For a turned object the result is the upright box around it, larger than the object itself.
  Engine::Bounds bounds = Engine::Bounds::FromCenterSize(transform.TransformPoint({-0.5f, -0.5f, -0.5f}), {});
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) bounds.Encapsulate(transform.TransformPoint({x, y, z}));
    }
  }
  return bounds;
}

std::vector<Engine::MeshRenderer*> RenderersUnder(const char* rootName) {
  std::vector<Engine::MeshRenderer*> found;
  for (Engine::MeshRenderer* renderer : Engine::FindObjectsOfTypeInScenes<Engine::MeshRenderer>()) {
    // Compares the name of the topmost parent, so parts nested at any depth count towards their
    // prop group.
    if (renderer->GetSceneObject().GetTransform().Root().GetSceneObject().Name() == rootName) found.push_back(renderer);
  }
  return found;
}

/// Whether the straight line from `from` to `to` passes through the box (tested at points 5 cm apart).
bool Blocks(const Engine::Bounds& bounds, Engine::Vector3 from, Engine::Vector3 to) {
  // From the camera to the facade's middle at y 1 the line is about 24.25 long, giving 485 steps
  // and 486 points with both ends included.
  const int samples = static_cast<int>(glm::length(to - from) / 0.05f);
  for (int i = 0; i <= samples; ++i) {
    if (bounds.Contains(from + (to - from) * (static_cast<float>(i) / static_cast<float>(samples)))) return true;
  }
  return false;
}

// Every test starts with the street and one fire engine built for a tower of the width given as
// parameter. The tower itself is not built, so each renderer found belongs to the props.
class StreetPropsTest : public TestSupport::RuntimeFixture, public ::testing::WithParamInterface<float> {
 public:
  void SetUp() override {
    // This override hides the fixture's own SetUp, which therefore has to be called by hand,
    // before the scene is used.
    RuntimeFixture::SetUp();
    Content::AddStreetProps(TestScene(), TowerWidth());
    Pivot = Content::AddFireEngine(TestScene(), EnginePosition);
  }

  float TowerWidth() const { return GetParam(); }
  /// Everything drawn on the street, the fire engine included.
  static std::vector<Engine::MeshRenderer*> AllRenderers() {
    return Engine::FindObjectsOfTypeInScenes<Engine::MeshRenderer>();
  }

  // What AddFireEngine returned for the engine parked at EnginePosition; the tests compare it with
  // world positions.
  Engine::Vector3 Pivot{};
};

TEST_P(StreetPropsTest, TheStreetIsAModestNumberOfRenderersAndNoColliders) {
  // The range catches both a group of props that goes missing and a street that grows too costly
  // to draw. It counts only what hangs under the street's root; the engine has its own minimum.
  const std::size_t street = RenderersUnder("Street Props").size();
  EXPECT_GT(street, 100u) << "pavements, markings, lamps, hydrants, barriers, cones, trees, neighbours";
  EXPECT_LT(street, 300u);
  EXPECT_GT(RenderersUnder("Fire Engine").size(), 20u);
  EXPECT_TRUE(Engine::FindObjectsOfTypeInScenes<Engine::Collider>().empty());
}

TEST_P(StreetPropsTest, NothingBetweenTheTowerAndTheCameraStandsHigherThanThreeUnits) {
  for (const Engine::MeshRenderer* renderer : AllRenderers()) {
    const Engine::Bounds bounds = RendererBounds(*renderer);
    // Leaves out what lies wholly behind the camera at z -24 and what starts beyond z -2. A piece
    // reaching across either limit is still measured.
    if (bounds.Max().z < CameraPosition.z || bounds.Min().z > -2) continue;
    EXPECT_LE(bounds.Max().y, 3.0f) << renderer->GetSceneObject().Name() << " at z " << bounds.Center.z;
  }
}

TEST_P(StreetPropsTest, TheCameraSeesTheWholeFacadeFromItsGroundFloorUp) {
  const float halfWidth = TowerWidth() * 0.5f;
  for (const Engine::MeshRenderer* renderer : AllRenderers()) {
    const Engine::Bounds bounds = RendererBounds(*renderer);
    // Fifteen sight lines for each renderer, from edge to edge of the facade at three heights; a
    // width of 12 gives x -6, -3, 0, 3 and 6.
    for (const float x : {-halfWidth, -halfWidth * 0.5f, 0.0f, halfWidth * 0.5f, halfWidth}) {
      for (const float y : {1.0f, 3.0f, 10.0f}) {
        EXPECT_FALSE(Blocks(bounds, CameraPosition, {x, y, -0.5f}))
            << renderer->GetSceneObject().Name() << " hides the facade at x " << x << ", y " << y;
      }
    }
  }
}

TEST_P(StreetPropsTest, TheTowersFrontAndTheOnlookersAreasAreLeftFree) {
  const float halfWidth = TowerWidth() * 0.5f;
  // The box starts at y 0.3, so flat things such as paving may run up to the tower, and it reaches
  // 2 units out in front of it.
  const Engine::Bounds towerFront = Engine::Bounds::FromMinMax({-halfWidth, 0.3f, -2}, {halfWidth, 50, 8});
  std::vector<Engine::Bounds> crowdAreas;
  for (const float side : {-1.0f, 1.0f}) {
    crowdAreas.push_back(Engine::Bounds::FromMinMax({side * 10.01f, 0.02f, -11.99f}, {side * 24.99f, 3, -4.01f}));
  }
  for (const Engine::MeshRenderer* renderer : AllRenderers()) {
    const Engine::Bounds bounds = RendererBounds(*renderer);
    const std::string& name = renderer->GetSceneObject().Name();
    EXPECT_FALSE(bounds.Intersects(towerFront)) << name << " stands in front of or inside the tower";
    for (const Engine::Bounds& area : crowdAreas) EXPECT_FALSE(bounds.Intersects(area)) << name << " is in the crowd";
  }
}

TEST_P(StreetPropsTest, TheWeaponsPivotSitsOnTheTurretAboveTheFireEnginesDeck) {
  const auto engine = RenderersUnder("Fire Engine");
  // If no part is called "Equipment Body" the deck stays at 0 and the check for more than 1.5
  // fails.
  float deck = 0;
  const Engine::MeshRenderer* turret = nullptr;
  for (const Engine::MeshRenderer* renderer : engine) {
    const std::string& name = renderer->GetSceneObject().Name();
    if (name == "Equipment Body") deck = RendererBounds(*renderer).Max().y;
    if (name == "Turret Pedestal") turret = renderer;
  }
  // Must stop the test here, because the pedestal's bounds are read through this pointer next.
  ASSERT_NE(turret, nullptr);
  const Engine::Bounds pedestal = RendererBounds(*turret);
  EXPECT_GT(deck, 1.5f);
  EXPECT_GT(Pivot.y, deck + 0.3f);
  EXPECT_NEAR(Pivot.y, pedestal.Max().y, 0.1f) << "on the pedestal, not floating above it";
  EXPECT_NEAR(Pivot.x, pedestal.Center.x, 0.01f);
  EXPECT_NEAR(Pivot.z, pedestal.Center.z, 0.01f);
  // The tower is towards +z, so -Pivot.z is the distance to the plane z 0. With the engine at z
  // -13.5, the pivot has to lie 0.5 to 2.5 units behind that point.
  EXPECT_GT(-Pivot.z, 14.0f) << "the facade is 14-16 units ahead of the weapon";
  EXPECT_LT(-Pivot.z, 16.0f);

  // A second engine elsewhere returns its own pivot, moved with it.
  const Engine::Vector3 moved = Content::AddFireEngine(TestScene(), EnginePosition + Engine::Vector3{5, 0, -2});
  // The length of the difference checks all three axes at once: the pivot must move by exactly the
  // offset given to the engine.
  EXPECT_NEAR(glm::length(moved - (Pivot + Engine::Vector3{5, 0, -2})), 0.0f, 1e-4f);
}

TEST_P(StreetPropsTest, TheFireEngineFacesTheTowerWithItsCabInFrontOfTheTurret) {
  float cabZ = 0;
  for (const Engine::MeshRenderer* renderer : RenderersUnder("Fire Engine")) {
    if (renderer->GetSceneObject().Name() == "Cab") cabZ = RendererBounds(*renderer).Center.z;
  }
  // The cab's centre must be more than 2 units nearer to the tower than the pivot, so an engine
  // turned round would fail.
  EXPECT_GT(cabZ, Pivot.z + 2) << "the cab is towards the tower (+z)";
}

// Runs every test above for a narrow and a wide tower. The half width of 10 for the wide one ends
// just short of the x of 10.01 used for the onlookers' area.
INSTANTIATE_TEST_SUITE_P(TowerWidths, StreetPropsTest, ::testing::Values(12.0f, 20.0f));

}  // namespace
