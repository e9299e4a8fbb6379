// The tower's look as the game builds it: for both styles a template that holds no collider,
// stays inside the tower's footprint, keeps its renderer count in bounds and lights its rooms
// through one room glow per floor; an unknown style is refused by name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/facade_grid.h"
#include "content/fire_spot_template.h"
#include "content/room_glow.h"
#include "content/tower_template.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/vfx/decals_canvas.h"
#include "gameplay/building_floor.h"
#include "support/runtime_fixture.h"

namespace {

// The tests below rely on these numbers: 12 floors, 8 window bays on each and a width of 16.
Content::TowerPlan TwelveByEight(const std::string& style) {
  Content::TowerPlan plan;
  plan.Name = style + " Tower";
  plan.FloorCount = 12;
  plan.PointsPerFloor = 8;
  plan.Width = 16;
  plan.Style = style;
  return plan;
}

// The parameter is the style's name, so each test here runs once for every style listed at the
// suite's instantiation.
class TowerLookTest : public TestSupport::RuntimeFixture, public ::testing::WithParamInterface<std::string> {
 public:
  Engine::SceneObject& BuildTower(const Content::TowerPlan& plan) {
    return Content::CreateTowerTemplate(plan, Content::CreateFireSpotTemplate());
  }
};

TEST_P(TowerLookTest, BuildsWithoutCollidersInsideItsFootprintWithinTheRendererBudget) {
  const Content::TowerPlan plan = TwelveByEight(GetParam());
  Engine::SceneObject& tower = BuildTower(plan);
  // The look adds no colliders: the only one is the splash surface over the facade.
  for (const Engine::Collider* collider : tower.GetComponentsInChildren<Engine::Collider>(true)) {
    // Looks for the canvas on the collider's own object, so a collider on any other part fails and
    // is named.
    EXPECT_NE(collider->GetComponent<Orvane::VFX::DecalsCanvas>(), nullptr) << collider->GetSceneObject().Name();
  }

  const auto renderers = tower.GetComponentsInChildren<Engine::MeshRenderer>(true);
  // The lower limit catches a look that was left out in large part, the upper one a tower too
  // costly to draw.
  EXPECT_GT(renderers.size(), 300u);
  EXPECT_LT(renderers.size(), 1500u);

  // Half the width plus 0.6 for parts that stick out: 8.6 for this plan.
  const float side = plan.Width * 0.5f + 0.6f;
  const float top = Content::FacadeGrid::TowerHeight(plan) + 8.0f;
  for (const Engine::MeshRenderer* renderer : renderers) {
    // The limits are world coordinates, so they fit only a tower standing at the origin, centred
    // on x 0.
    const Engine::Matrix4 placement = renderer->GetTransform().LocalToWorldMatrix();
    for (const float cx : {-0.5f, 0.5f}) {
      for (const float cy : {-0.5f, 0.5f}) {
        for (const float cz : {-0.5f, 0.5f}) {
          // The fourth component of 1 makes the matrix apply its translation as well. Checking all
          // eight corners covers turned parts too.
          const Engine::Vector4 corner = placement * Engine::Vector4(cx, cy, cz, 1);
          const std::string& name = renderer->GetSceneObject().Name();
          EXPECT_GE(corner.x, -side - 1e-3f) << name;
          EXPECT_LE(corner.x, side + 1e-3f) << name;
          EXPECT_GE(corner.z, -1.2f - 1e-3f) << name;
          EXPECT_LE(corner.z, Content::FacadeGrid::Depth + 0.5f + 1e-3f) << name;
          EXPECT_GE(corner.y, -0.2f) << name;
          EXPECT_LE(corner.y, top) << name;
        }
      }
    }
  }
}

TEST_P(TowerLookTest, EveryFloorLightsOneRoomPerWindowBay) {
  const Content::TowerPlan plan = TwelveByEight(GetParam());
  Engine::SceneObject& tower = BuildTower(plan);
  const auto floors = tower.GetComponentsInChildren<TheGame::BuildingFloor>(true);
  // Has to hold before the loop, which would otherwise pass on a tower without floors.
  ASSERT_EQ(floors.size(), 12u);
  for (const TheGame::BuildingFloor* floor : floors) {
    const auto* rooms = floor->GetSceneObject().GetComponent<Content::RoomGlow>();
    ASSERT_NE(rooms, nullptr) << floor->GetSceneObject().Name();
    // The glow must point back to the floor it sits on, not to a neighbour.
    EXPECT_EQ(rooms->FloorRef.Get(), floor);
    // Stops here on a wrong count, since the loop reads panels 0 to 7 by index.
    ASSERT_EQ(rooms->Panels.size(), 8u);
    for (int bay = 0; bay < 8; ++bay) {
      // Each room sits behind its own bay, where that bay's fire burns.
      const float x = rooms->Panels[static_cast<std::size_t>(bay)]->GetTransform().LocalPosition().x;
      // Panels must be in bay order: the right positions in another order would fail here.
      EXPECT_NEAR(x, Content::FacadeGrid::BayCentreX(plan, bay), 1e-4f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, TowerLookTest, ::testing::Values("Homes", "Offices"));

// A fixture without a parameter, for tests that choose their styles themselves.
class TowerStyleTest : public TestSupport::RuntimeFixture {};

TEST_F(TowerStyleTest, AnUnknownStyleIsRefusedNamingTheTowerAndTheStyle) {
  Content::TowerPlan plan = TwelveByEight("Castle");
  // The plan was named "Castle Tower"; with that name, finding "Castle" in the message would not
  // prove that the style is reported.
  plan.Name = "Keep";
  try {
    Content::CreateTowerTemplate(plan, Content::CreateFireSpotTemplate());
    // Reached only if nothing was thrown. An exception of another type passes the handler below
    // and fails the test as well.
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Keep"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("Castle"));
  }
}

TEST_F(TowerStyleTest, TheStylesLookDifferent) {
  Content::TowerPlan homes = TwelveByEight("Homes");
  Content::TowerPlan offices = TwelveByEight("Offices");
  // Searches only below the given tower, so both can exist at once without mixing. The prefix
  // match accepts names that carry something after it.
  const auto has = [](Engine::SceneObject& tower, const std::string& prefix) {
    const auto renderers = tower.GetComponentsInChildren<Engine::MeshRenderer>(true);
    return std::any_of(renderers.begin(), renderers.end(),
                       [&](const Engine::MeshRenderer* r) { return r->GetSceneObject().Name().starts_with(prefix); });
  };
  Engine::SceneObject& homesTower = Content::CreateTowerTemplate(homes, Content::CreateFireSpotTemplate());
  Engine::SceneObject& officesTower = Content::CreateTowerTemplate(offices, Content::CreateFireSpotTemplate());
  // Each style is checked for its own parts and for the absence of the other's, so a tower built
  // with both looks would fail.
  EXPECT_TRUE(has(homesTower, "Balcony"));
  EXPECT_TRUE(has(homesTower, "Curtain"));
  EXPECT_FALSE(has(homesTower, "Glass Band"));
  EXPECT_TRUE(has(officesTower, "Glass Band"));
  EXPECT_FALSE(has(officesTower, "Balcony"));
  EXPECT_FALSE(has(officesTower, "Curtain"));
}

}  // namespace
