// The jet a player sees and hears: a weapon rig spraying at a small tower's wet facade, with the
// water effects taken from the scene's pools.

#include "content/water_jet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/layers.h"
#include "content/sounds/game_mixer.h"
#include "content/sounds/game_sounds.h"
#include "content/tower_template.h"
#include "content/water_effects.h"
#include "content/water_jet_view.h"
#include "content/wet_facade.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "engine/math/quaternion.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/vfx/vfx_particles.h"
#include "gameplay/mass_spawner.h"
#include "gameplay/persistent_data_storage.h"
#include "gameplay/shooting/damager.h"
#include "gameplay/shooting/trajectory_simulation.h"
#include "gameplay/weapon.h"
#include "support/runtime_fixture.h"

using Content::WaterJetView;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using TheGame::Weapon;
using TheGame::Shooting::TrajectorySimulation;

namespace {

// At 0.02 seconds a frame, a shot of 0.1 seconds takes 5 frames. The frame counts in the tests are
// built on this ratio.
constexpr float Step = 0.02f;
constexpr float ShotSeconds = 0.1f;

/// A small tower (3 bays, 2 floors) whose facade stands 4 units ahead of a weapon aimed along +z;
/// the jet meets the wall band between the two floors' windows.
class WaterJetTest : public TestSupport::RuntimeFixture {
 public:
  // The weapon is made after the pools and the facade, and the view is looked up last, since its
  // "Water Jet" object is added while the weapon is assembled.
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::AssetStore::Create<TheGame::PersistentDataStorage>("Progress");
    Content::CreateGameMixer();
    Content::GameSounds::Create();
    Content::AddWaterEffects(TestScene());
    MakeFacade();
    MakeWeapon();
    View = Gun->GetSceneObject().GetTransform().Find("Water Jet")->GetSceneObject().GetComponent<WaterJetView>();
    ASSERT_NE(View, nullptr);
  }

  // Three bays over a width of 6 make each 2 wide. The paint renderer is kept because its canvas
  // is where the wetness is measured.
  void MakeFacade() {
    Engine::SceneObject& building = TestScene().CreateObject("Building");
    building.GetTransform().SetPosition({0, 0, 4});
    Content::TowerPlan plan;
    plan.Name = "Test Tower";
    plan.FloorCount = 2;
    plan.PointsPerFloor = 3;
    plan.Width = 6;
    Content::AddWetFacade(building, plan);
    Paint = building.GetTransform()
                .Find("Wet Facade")
                ->Find("Wet Paint")
                ->GetSceneObject()
                .GetComponent<Engine::SpriteRenderer>();
  }

  void MakeWeapon() {
    Engine::SceneObject& aim = TestScene().CreateObject("Aim");
    // Turns the weapon's own +x, the direction it shoots in, towards +z, where the facade stands.
    aim.GetTransform().SetRotation(Engine::Euler({0, -90, 0}));
    Engine::SceneObject& weaponObject = aim.CreateChild("Weapon");
    // Inactive while it is put together, so that nothing in its components wakes before the
    // references, the timer and the water jet are in place. Activating it is therefore the last
    // step.
    weaponObject.SetActive(false);
    Engine::SceneObject& firePoint = weaponObject.CreateChild("Fire Point");
    firePoint.GetTransform().SetLocalPosition({0, 4, 0});
    Jet = &weaponObject.AddComponent<TrajectorySimulation>();
    Jet->FirePoint = firePoint.GetTransform();
    // The arc stops only at the facade or at a fire; objects on other layers do not end it.
    Jet->Mask = Engine::LayerMask::FromLayers({Content::BuildingLayer, Content::FireLayer});
    Gun = &weaponObject.AddComponent<Weapon>();
    Gun->RaycasterRef = *Jet;
    Gun->DamagerRef = weaponObject.AddComponent<TheGame::Shooting::Damager>();
    Gun->ShotTimer.Duration = ShotSeconds;
    Gun->ShotTimer.Repeatable = true;
    // Each completed round of the repeating timer tries one shot, so holding the fire control
    // gives one every 0.1 seconds.
    Gun->ShotTimer.OnComplete.Bind(*Gun, &Weapon::TryShot);
    Content::AddWaterJet(*Gun, *Jet);
    weaponObject.SetActive(true);
  }

  Engine::AudioSource& Sound(const std::string& name) const {
    return *View->GetTransform().Find(name)->GetSceneObject().GetComponent<Engine::AudioSource>();
  }

  /// The copies in the spawner's pool of that effect, awake or asleep.
  std::vector<Orvane::VFX::VFXParticles*> PoolOf(const std::string& effect) const {
    std::vector<Orvane::VFX::VFXParticles*> copies;
    // The pool is found by the name of its holder object. The name has to match the spawner's own
    // exactly, because an unknown one gives an empty list and not an error, and a check for zero
    // awake copies would then pass without proving anything.
    Engine::Transform* holder =
        TheGame::MassSpawner::Instance()->GetTransform().Find("pool<PoolableObject>: " + effect);
    if (holder == nullptr) return copies;
    for (Engine::Transform* child : holder->Children()) {
      copies.push_back(child->GetSceneObject().GetComponent<Orvane::VFX::VFXParticles>());
    }
    return copies;
  }

  // Awake copies are the ones in use. The size of the list is the pool's capacity and the awake
  // count its load, so the tests can tell reuse from growth.
  static int Awake(const std::vector<Orvane::VFX::VFXParticles*>& copies) {
    return static_cast<int>(std::ranges::count_if(copies, [](auto* copy) { return copy->IsAwakened(); }));
  }

  /// Canvas texels holding some wetness.
  int WetTexels() const {
    int wet = 0;
    // A texel's alpha is its wetness, so any value above zero counts, however faint.
    for (const Engine::Color32& texel : Paint->Sprite()->Texture()->ReadTexels()) wet += texel.a > 0 ? 1 : 0;
    return wet;
  }

  int CanvasTexels() const {
    const Engine::Texture2D& canvas = *Paint->Sprite()->Texture();
    return canvas.Width() * canvas.Height();
  }

  TrajectorySimulation* Jet = nullptr;
  Weapon* Gun = nullptr;
  WaterJetView* View = nullptr;
  Engine::SpriteRenderer* Paint = nullptr;
};

TEST_F(WaterJetTest, SprayingShowsTheArcAndPlaysTheJetLoopUntilTheFireControlIsReleased) {
  Frames(3, Step);
  const auto lines = View->JetLines;
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_FALSE(line->Enabled()) << "nothing shows before spraying";
  EXPECT_FALSE(Sound("Jet Sound").IsPlaying());

  Gun->StartShotTimer();
  // Three frames are 0.06 seconds, less than one shot: the arc and its sound have to appear as
  // soon as spraying starts, before the first shot is completed.
  Frames(3, Step);
  ASSERT_NE(Jet->HitObject(), nullptr) << "the arc meets the facade";
  EXPECT_GE(Jet->Segments().size(), 2u);
  for (const auto& line : lines) {
    EXPECT_TRUE(line->Enabled());
    // Both strands must follow the simulated arc point for point, so the water drawn is the path
    // used for hitting.
    EXPECT_THAT(line->Positions(), ElementsAreArray(Jet->Segments()));
  }
  // The first line is the wide, faint sheath and the second the narrow, bright core; the
  // comparisons rely on that order.
  EXPECT_GT(lines[0]->StartWidth(), lines[0]->EndWidth()) << "the jet thins out from the nozzle";
  EXPECT_GT(lines[0]->StartWidth(), lines[1]->StartWidth()) << "a sheath round a narrower core";
  EXPECT_GT(lines[1]->StartColor().a, lines[0]->StartColor().a) << "the core is the brighter strand";
  Engine::AudioSource& jetSound = Sound("Jet Sound");
  EXPECT_TRUE(jetSound.IsPlaying());
  EXPECT_TRUE(jetSound.Loop());
  ASSERT_NE(jetSound.Clip(), nullptr);
  EXPECT_EQ(jetSound.Clip()->Name(), "Jet");
  ASSERT_NE(jetSound.OutputAudioMixerGroup(), nullptr);
  EXPECT_EQ(jetSound.OutputAudioMixerGroup()->Name(), "SFX");

  Gun->StopShotTimer();
  // One frame is all the view gets to hide the lines and stop the loop after release.
  Frames(1, Step);
  for (const auto& line : lines) EXPECT_FALSE(line->Enabled());
  EXPECT_FALSE(jetSound.IsPlaying());
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(WaterJetTest, EveryShotThatHitsThrowsAPooledSplashWhereTheArcEnds) {
  Frames(1, Step);
  // Counted before the first shot, so that an equal count afterwards shows the splash came out of
  // the pool and was not created for it.
  ASSERT_EQ(PoolOf("Water Splash").size(), static_cast<std::size_t>(Content::MaxLiveSplashes)) << "preloaded";
  Gun->StartShotTimer();
  // Six frames, or 0.12 seconds: past the first shot at 0.1 and well before the second at 0.2, so
  // exactly one splash is expected.
  Frames(static_cast<int>(ShotSeconds / Step) + 1, Step);
  ASSERT_EQ(Gun->ShotTimer.NumberOfCompletions(), 1);

  const std::vector<Orvane::VFX::VFXParticles*> splashes = PoolOf("Water Splash");
  EXPECT_EQ(splashes.size(), static_cast<std::size_t>(Content::MaxLiveSplashes)) << "taken from the pool";
  // Fatal, as the search below is dereferenced and needs one awake copy to find.
  ASSERT_EQ(Awake(splashes), 1);
  const auto* splash = *std::ranges::find_if(splashes, [](auto* copy) { return copy->IsAwakened(); });
  const Engine::Vector3 end = Jet->Segments().back();
  EXPECT_LT(glm::length(splash->GetTransform().Position() - end), 0.5f) << "just before the point hit";
  // A dot product above 0.5 allows up to 60 degrees between the splash's forward direction and +z.
  EXPECT_GT(glm::dot(splash->GetTransform().Forward(), Engine::Vector3(0, 0, 1)), 0.5f) << "thrown along the jet";
  Engine::AudioSource& splashSound = Sound("Splash Sound");
  EXPECT_TRUE(splashSound.IsPlaying());
  EXPECT_EQ(splashSound.Clip()->Name(), "Splash");
  EXPECT_NEAR(splashSound.Pitch(), 1.0f, View->SplashPitchSpread);
  EXPECT_NE(splashSound.Pitch(), 1.0f) << "each splash gets its own pitch";
  EXPECT_GE(Awake(PoolOf("Water Spray")), 1) << "droplets fly along the arc";
}

TEST_F(WaterJetTest, AShotThatHitsNothingThrowsNoSplash) {
  Gun->GetTransform().SetLocalRotation(Engine::Euler({0, 180, 0}));  // the jet now points away from the tower
  Gun->StartShotTimer();
  // Fifteen frames, or 0.3 seconds, hold about three shots. Two are enough for the check, so a
  // third falling just beyond the last frame does no harm.
  Frames(3 * static_cast<int>(ShotSeconds / Step), Step);
  ASSERT_GE(Gun->ShotTimer.NumberOfCompletions(), 2);
  EXPECT_EQ(Jet->HitObject(), nullptr);
  EXPECT_EQ(Awake(PoolOf("Water Splash")), 0);
  EXPECT_FALSE(Sound("Splash Sound").IsPlaying());
  EXPECT_TRUE(View->JetLines[0]->Enabled()) << "the jet itself still shows";
}

TEST_F(WaterJetTest, AMinuteOfSprayingWetsThePatchItHitsWithoutGrowingThePools) {
  Gun->StartShotTimer();
  for (int second = 0; second < 60; ++second) {
    // 50 frames are one second, in which about ten shots fall. Pool sizes are checked after each
    // second, and the second is printed on failure to show when a pool began to grow.
    Frames(50, Step);
    EXPECT_LE(PoolOf("Water Spray").size(), static_cast<std::size_t>(Content::MaxLiveSprays)) << second;
    EXPECT_LE(PoolOf("Water Splash").size(), static_cast<std::size_t>(Content::MaxLiveSplashes)) << second;
  }
  EXPECT_GE(Awake(PoolOf("Water Spray")), 3) << "a steady stream";
  EXPECT_GT(Awake(PoolOf("Water Splash")), 1);
  const int wet = WetTexels();
  EXPECT_GT(wet, 0) << "the splashes paint where the jet hits";
  // At most a fifth of the canvas may be wet, which catches splashes painted all over the wall as
  // well as paint that spreads without end.
  EXPECT_LT(wet, CanvasTexels() / 5) << "a minute at one spot wets a patch, not the wall";

  Gun->StopShotTimer();
  // Three seconds without spraying, for the last droplets and splashes to finish and go back to
  // sleep.
  Frames(150, Step);
  EXPECT_EQ(Awake(PoolOf("Water Spray")), 0) << "every droplet came back to its pool";
  EXPECT_EQ(Awake(PoolOf("Water Splash")), 0);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
