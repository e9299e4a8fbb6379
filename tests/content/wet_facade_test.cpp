// The tower's wet-paint surface: a collider over the facade whose canvas takes the splashes' wet
// marks, shown only on the walls between the window openings.

#include "content/wet_facade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/facade_grid.h"
#include "content/layers.h"
#include "content/tower_template.h"
#include "content/water_effects.h"
#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/vfx/decals_canvas.h"
#include "framework/vfx/vfx_particles.h"
#include "gameplay/mass_spawner.h"
#include "support/runtime_fixture.h"
#include "tests/engine/render/gl/gl_render_fixture.h"

using Content::TowerPlan;
using Orvane::VFX::DecalsCanvas;
using ::testing::IsEmpty;

namespace {

// Frame length in seconds, so the 40 frames given to a splash below come to 0.8 s of game time.
constexpr float Step = 0.02f;

/// Three bays of 2 units, two floors of 3.5 units: a 6 x 7 facade.
TowerPlan SmallTower() {
  TowerPlan plan;
  plan.Name = "Small Tower";
  plan.FloorCount = 2;
  plan.PointsPerFloor = 3;
  // Width 6 over 3 points gives bays of 2 units. FloorHeight is left at the plan's default, and
  // the 7-unit height expected throughout this file relies on that being 3.5.
  plan.Width = 6;
  return plan;
}

/// Points in the middle of a window opening, and on the wall beside, below, above and between them.
struct FacadePoint {
  const char* Where;
  float X;
  float Y;
  bool Opening;
};

// The points come from the plan's own grid functions, so they move with the window layout. They
// are in building space: x is 0 at the facade's centre and y is 0 at the ground. A building at the
// origin lets the tests use them as world coordinates.
std::vector<FacadePoint> FacadePoints(const TowerPlan& plan) {
  using namespace Content::FacadeGrid;
  const float windowMiddle = (WindowSill + WindowHead(plan)) * 0.5f;
  // The window's half width reaches its edge, and the extra 0.15 lands on the strip of wall next
  // to it.
  const float beside = BayCentreX(plan, 0) + WindowWidth(plan) * 0.5f + 0.15f;
  return {
      {"first bay's window, ground floor", BayCentreX(plan, 0), windowMiddle, true},
      {"middle bay's window, upper floor", BayCentreX(plan, 1), FloorBase(plan, 1) + windowMiddle, true},
      {"near the last window's lower corner", BayCentreX(plan, 2) + WindowWidth(plan) * 0.3f, WindowSill + 0.3f, true},
      {"wall beside a window", beside, windowMiddle, false},
      {"wall below a sill", BayCentreX(plan, 1), WindowSill * 0.5f, false},
      {"wall above a window head", BayCentreX(plan, 2), WindowHead(plan) + 0.25f, false},
      {"wall between two bays", BayCentreX(plan, 0) + BayWidth(plan) * 0.5f, FloorBase(plan, 1) + windowMiddle, false},
  };
}

/// The parts AddWetFacade made on a building.
struct WetFacade {
  Engine::SceneObject* Surface = nullptr;
  DecalsCanvas* Canvas = nullptr;
  Engine::SpriteRenderer* Paint = nullptr;
  Engine::SpriteMask* Mask = nullptr;

  // Finds the parts by child name, so the names here must match those AddWetFacade gives. The mask
  // renderer sits one level deeper than the paint, under "Wet Paint Mask" and then "Mask".
  static WetFacade Build(Engine::Scene& scene, const TowerPlan& plan, Engine::Vector3 position) {
    Engine::SceneObject& building = scene.CreateObject("Building");
    building.GetTransform().SetPosition(position);
    Content::AddWetFacade(building, plan);
    WetFacade facade;
    Engine::Transform& surface = *building.GetTransform().Find("Wet Facade");
    facade.Surface = &surface.GetSceneObject();
    facade.Canvas = facade.Surface->GetComponent<DecalsCanvas>();
    facade.Paint = surface.Find("Wet Paint")->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    facade.Mask = surface.Find("Wet Paint Mask")->Find("Mask")->GetSceneObject().GetComponent<Engine::SpriteMask>();
    return facade;
  }

  // Goes through the paint renderer's sprite, so a test reads the texture that is drawn rather
  // than a copy kept elsewhere. The sprite must exist by then; the splash test runs a frame before
  // its first read.
  const Engine::Texture2D& CanvasTexture() const { return *Paint->Sprite()->Texture(); }

  /// The canvas texel under a facade point (building space, the building at the world origin).
  Engine::Color32 CanvasTexelAt(float x, float y) const {
    const Engine::Texture2D& canvas = CanvasTexture();
    const float height = static_cast<float>(Canvas->Size.y);
    const int column = static_cast<int>((x + static_cast<float>(Canvas->Size.x) * 0.5f) * Canvas->PixelsPerUnit);
    const int row =
        static_cast<int>((y - (Surface->GetTransform().LocalPosition().y - height * 0.5f)) * Canvas->PixelsPerUnit);
    return canvas.ReadTexels().at(static_cast<std::size_t>(row * canvas.Width() + column));
  }
};

class WetFacadeTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Facade = WetFacade::Build(TestScene(), Plan, {0, 0, 0});
  }

  // A texel counts as wet as soon as its alpha is above 0, however faint the mark; a dry canvas
  // therefore counts 0.
  static int Wet(const std::vector<Engine::Color32>& texels) {
    int wet = 0;
    for (const Engine::Color32& texel : texels) wet += texel.a > 0 ? 1 : 0;
    return wet;
  }

  TowerPlan Plan = SmallTower();
  WetFacade Facade;
};

TEST_F(WetFacadeTest, OneThinSurfaceOnTheBuildingLayerCoversTheWholeFacade) {
  ASSERT_NE(Facade.Canvas, nullptr);
  EXPECT_EQ(Facade.Surface->Layer(), Content::BuildingLayer);
  EXPECT_EQ(Facade.Canvas->Size, Engine::Vector2Int(6, 7));
  EXPECT_EQ(Facade.Canvas->PixelsPerUnit, Content::WetPaintPixelsPerUnit);
  EXPECT_EQ(Facade.Canvas->TargetSpriteRenderer.Get(), Facade.Paint);
  EXPECT_LT(Facade.Paint->GetTransform().Position().z, 0.0f) << "the paint lies in front of the wall";

  const Engine::LayerMask building = Engine::LayerMask::FromLayers({Content::BuildingLayer});
  // Shoots from 3 units in front of the wall towards +z, against the building layer only. A hit
  // counts if the collider belongs to the object that carries the canvas and the point lies within
  // 0.1 of the wall plane at z = 0. Testing found first keeps a miss from reading hit.collider.
  const auto hits = [&](float x, float y) {
    Engine::RaycastHit hit;
    const bool found = Engine::Physics::Raycast({x, y, -3}, {0, 0, 1}, hit, 10, building);
    return found && hit.collider->GetSceneObject().GetComponent<DecalsCanvas>() == Facade.Canvas &&
           std::abs(hit.point.z) < 0.1f;
  };
  for (const FacadePoint& point : FacadePoints(Plan)) EXPECT_TRUE(hits(point.X, point.Y)) << point.Where;
  // The facade spans x from -3 to 3 and y from 0 to 7. These two points lie 0.05 inside opposite
  // corners, and the next two lie 0.1 outside the right edge and the top.
  EXPECT_TRUE(hits(-2.95f, 0.05f)) << "lower-left corner";
  EXPECT_TRUE(hits(2.95f, 6.95f)) << "upper-right corner";
  EXPECT_FALSE(hits(3.1f, 3)) << "beside the tower";
  EXPECT_FALSE(hits(0, 7.1f)) << "above the roof";
}

TEST_F(WetFacadeTest, ASplashThrownAtTheWallLeavesWetMarksWhereItsDropsLand) {
  Content::AddWaterEffects(TestScene());
  Frames(1, Step);
  // Without a dry start, the count after the splash could include marks that the splash did not
  // make.
  ASSERT_EQ(Wet(Facade.CanvasTexture().ReadTexels()), 0) << "a dry wall to start with";

  const Engine::Vector3 hitPoint{1.0f, 3.2f, -0.025f};
  auto* splash = TheGame::MassSpawner::Instance()->Spawn(Content::WaterSplashTemplate());
  ASSERT_NE(splash, nullptr);
  // The splash starts 0.4 in front of the hit point, at z = -0.425, and is turned to face +z, so
  // its drops fly into the wall.
  splash->GetTransform().SetPosition(hitPoint - Engine::Vector3(0, 0, 0.4f));
  splash->GetTransform().SetRotation(Engine::LookRotation({0, 0, 1}));
  // These frames must be enough both for the drops to land and for the splash to return to its
  // pool, which is checked at the end.
  Frames(40, Step);

  const std::vector<Engine::Color32> texels = Facade.CanvasTexture().ReadTexels();
  EXPECT_GT(Wet(texels), 20);
  const int width = Facade.CanvasTexture().Width();
  const float ppu = static_cast<float>(Facade.Canvas->PixelsPerUnit);
  for (std::size_t i = 0; i < texels.size(); ++i) {
    if (texels[i].a == 0) continue;
    // Turns a texel index back into the facade position of the texel's centre. The column is the
    // remainder and the row the quotient by the width; half a texel moves to the centre, and 3 is
    // half the facade's width. Row 0 is at the ground, so y needs no shift.
    const float x = (static_cast<float>(static_cast<int>(i) % width) + 0.5f) / ppu - 3.0f;
    const float y = (static_cast<float>(static_cast<int>(i) / width) + 0.5f) / ppu;
    // An assertion rather than an expectation, so a misplaced mark ends the test at once instead
    // of reporting texel after texel.
    ASSERT_LT(std::hypot(x - hitPoint.x, y - hitPoint.y), 2.0f) << "wet texel " << x << ", " << y;
    EXPECT_LT(texels[i].r, 90) << "wet marks darken the wall";
    EXPECT_LT(texels[i].a, 200) << "and let it show through";
    EXPECT_GE(texels[i].b, texels[i].r) << "a blue-grey";
  }
  EXPECT_FALSE(splash->IsAwakened()) << "back in its pool once its drops are gone";
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(WetFacadeTest, TheMaskIsOpaqueOnTheWallsAndClearOverTheWindowOpenings) {
  Frames(1, Step);
  ASSERT_NE(Facade.Mask->Sprite(), nullptr);
  const Engine::Texture2D& mask = *Facade.Mask->Sprite()->Texture();
  // Each bay must cover a whole number of texels, or the integer division below would round and
  // the columns would drift from bay to bay.
  ASSERT_EQ(mask.Width() % Plan.PointsPerFloor, 0);
  const float texelsPerBay = static_cast<float>(mask.Width() / Plan.PointsPerFloor);
  const float texelsPerFloor = static_cast<float>(mask.Height() / Plan.FloorCount);
  const std::vector<Engine::Color32> texels = mask.ReadTexels();
  for (const FacadePoint& point : FacadePoints(Plan)) {
    // Counts bays from the left edge and scales them to texels: x = 1 is (1 + 3) / 2 = 2 bays in,
    // which is column 2 * texelsPerBay.
    const int column =
        static_cast<int>((point.X + Plan.Width * 0.5f) / Content::FacadeGrid::BayWidth(Plan) * texelsPerBay);
    // The same for floors: y = 5.25 is 1.5 floors up, the middle of the upper floor's rows.
    const int row = static_cast<int>(point.Y / Plan.FloorHeight * texelsPerFloor);
    const Engine::Color32 texel = texels.at(static_cast<std::size_t>(row * mask.Width() + column));
    if (point.Opening) {
      EXPECT_LT(texel.a, 20) << point.Where;
    } else {
      EXPECT_GT(texel.a, 235) << point.Where;
    }
  }
  // The mask sprite spans the facade exactly.
  const Engine::Rect local = Facade.Mask->Sprite()->LocalRect();
  // Taking the sprite's own corners through the transform checks its size, pivot, position and
  // scale together.
  const Engine::Vector3 lowerLeft = Facade.Mask->GetTransform().TransformPoint({local.XMin(), local.YMin(), 0});
  const Engine::Vector3 upperRight = Facade.Mask->GetTransform().TransformPoint({local.XMax(), local.YMax(), 0});
  EXPECT_NEAR(lowerLeft.x, -3, 1e-4f);
  EXPECT_NEAR(lowerLeft.y, 0, 1e-4f);
  EXPECT_NEAR(upperRight.x, 3, 1e-4f);
  EXPECT_NEAR(upperRight.y, 7, 1e-4f);
  EXPECT_LT(lowerLeft.z, 0.0f) << "in front of the wall";
}

/// The facade seen straight on through an orthographic camera over a white background.
class WetFacadeRenderTest : public TestSupport::GlRenderFixture {
 public:
  void SetUp() override {
    GlRenderFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the setup
    // below would run although the test has been skipped.
    if (IsSkipped()) return;
    Facade = WetFacade::Build(TestScene(), Plan, {0, 0, 0});
    // Level with the middle of the 7-unit facade. An orthographic size of 3.6 is half the view's
    // height, so the view runs from y = -0.1 to 7.1 and leaves a thin margin around the tower.
    View = &MakeCamera({0, 3.5f, -10});
    View->SetOrthographic(true);
    View->SetOrthographicSize(3.6f);
    View->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // The building has no wall or window sprites here, only the wet facade, so wherever the mask
    // hides the paint this white shows.
    View->SetClearColor(Engine::Color::White());
  }

  Engine::Color At(const std::vector<std::uint8_t>& image, float x, float y) const {
    const Engine::Vector3 screen = View->WorldToScreenPoint({x, y, 0});
    return Pixel(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  TowerPlan Plan = SmallTower();
  WetFacade Facade;
  Engine::Camera* View = nullptr;
};

TEST_F(WetFacadeRenderTest, WetPaintShowsOnTheWallsButNotAcrossTheWindowOpenings) {
  Frames(1);
  auto& stain = Engine::AssetStore::Create<Engine::Texture2D>(12, 12, Engine::TextureFormat::ARGB32);
  // An opaque dark blue with no channel above 0.3, far from the white background, so brightness
  // alone tells painted from unpainted.
  stain.Fill(Engine::Color32::FromColor({0.1f, 0.15f, 0.3f, 1}));
  stain.Apply();
  // Paint the whole canvas wet.
  for (float y = 0.5f; y < 7; y += 1) {
    for (float x = -2.5f; x < 3; x += 1) Facade.Canvas->Paint({&stain, {x, y}});
  }
  const std::vector<std::uint8_t> image = DrawFrame();
  for (const FacadePoint& point : FacadePoints(Plan)) {
    const Engine::Color seen = At(image, point.X, point.Y);
    // The paint covers the openings on the canvas too, so a bright pixel here can only come from
    // the mask cutting it away.
    if (point.Opening) {
      EXPECT_GT(TestSupport::Brightness(seen), 0.95f) << point.Where;
    } else {
      EXPECT_LT(TestSupport::Brightness(seen), 0.3f) << point.Where;
    }
  }
}

}  // namespace
