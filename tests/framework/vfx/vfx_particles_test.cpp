/*
 * Checks the life of a VFXParticles effect: painting decals where its particles hit a canvas,
 * going back to its pool once when it is done, and attaching to a parent whose sorting it follows.
 * The fixture authors a predictable effect, either live in the scene or as the template of a pool.
 * Time moves in fixed steps, so a test knows in which step a particle hits the wall or dies. The
 * painting tests compare canvas texels and, where nothing may be painted, the state of the random
 * generator too.
 */
#include "framework/vfx/vfx_particles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/math/color32.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/change_renderer_sorting.h"
#include "framework/object_pool.h"
#include "framework/vfx/decals_canvas.h"
#include "support/runtime_fixture.h"

using namespace Engine;
using Orvane::ChangeRendererSorting;
using Orvane::ObjectPool;
using Orvane::PoolableObject;
using Orvane::VFX::DecalsCanvas;
using Orvane::VFX::VFXParticles;

namespace {

// A particle moves 10 x 0.02 = 0.2 units in a step. To cover 4.5 units takes 22.5 steps, so the
// 23rd is the one that reaches the wall.
constexpr float Step = 0.02f;
/// Particles leave the effect at 10 units per second along +z; a wall whose face is at z = 4.5 is
/// met in the 23rd step after they were emitted.
constexpr int StepsToWall = 23;
constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

/// Sets up a quiet one-way effect: particles emitted by hand fly straight ahead, collide with
/// messages on, and the system finishes with the stop callback.
void AuthorEffect(SceneObject& object) {
  auto& system = object.AddComponent<ParticleSystem>();
  // Far longer than a flight to the wall, so no particle runs out on the way. Tests about
  // finishing set a shorter lifetime.
  system.Main().StartLifetime = MinMaxFloat::Constant(100);
  system.Main().StartSpeed = MinMaxFloat::Constant(10);
  // In world space, particles already emitted stay in their lane when ShootFrom moves the effect
  // for the next one.
  system.Main().SimulationSpace = ParticleSimulationSpace::World;
  // The callback is how the effect learns that its system has finished, which the return to the
  // pool relies on.
  system.Main().StopAction = ParticleStopAction::Callback;
  // With no automatic emission and no shape, the particles are exactly those a test emits, and
  // they start at the effect's position.
  system.Emission().RateOverTime = 0;
  system.Shape().Enabled = false;
  system.Collision().Enabled = true;
  system.Collision().SendCollisionMessages = true;
  object.AddComponent<ParticleSystemRenderer>();
  object.AddComponent<ChangeRendererSorting>();
  // Added last, because the effect looks for its particle system and sorting component when it is
  // created and has to find them there.
  object.AddComponent<VFXParticles>();
}

class VFXParticlesTest : public TestSupport::RuntimeFixture {
 public:
  void TearDown() override {
    // The pool has to go while the runtime still exists. Left to the fixture's destructor, it
    // would outlive the base class's TearDown.
    Pool.reset();
    RuntimeFixture::TearDown();
  }

  VFXParticles& Effect(const std::string& name = "Splash") {
    SceneObject& object = TestScene().CreateObject(name);
    AuthorEffect(object);
    return *object.GetComponent<VFXParticles>();
  }

  /// A 4 x 4 unit canvas at 8 texels per unit (32 x 32 texels) on a wall at z = 5 whose box
  /// collider stops the particles; world (x, y) lies over texel (16 + 8x, 16 + 8y).
  SceneObject& CanvasWall(const std::string& name = "Wall") {
    SceneObject& wall = TestScene().CreateObject(name);
    // Kept inactive until the canvas has its size, resolution and renderer, so that it doesn't
    // start up half configured.
    wall.SetActive(false);
    wall.GetTransform().SetPosition({0, 0, 5});
    // A box 1 unit deep around z = 5 has its near face at z = 4.5, the distance StepsToWall is
    // worked out for.
    wall.AddComponent<BoxCollider>().SetSize({10, 10, 1});
    auto& renderer = wall.AddComponent<SpriteRenderer>();
    auto& canvas = wall.AddComponent<DecalsCanvas>();
    canvas.Size = {4, 4};
    canvas.PixelsPerUnit = 8;
    canvas.TargetSpriteRenderer = &renderer;
    wall.SetActive(true);
    return wall;
  }

  static std::vector<Color32> CanvasTexels(const SceneObject& wall) {
    return wall.GetComponent<SpriteRenderer>()->Sprite()->Texture()->ReadTexels();
  }
  // Rows are 32 texels long, matching CanvasWall. An index past the end throws, but an x of 32 or
  // more would read from the next row.
  static Color32 TexelAt(const std::vector<Color32>& texels, int x, int y) {
    return texels.at(static_cast<std::size_t>(y * 32 + x));
  }

  static Texture2D& Solid(int size, Color32 color) {
    auto& texture = AssetStore::Create<Texture2D>(size, size, TextureFormat::ARGB32);
    texture.SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size * size), color));
    texture.Apply();
    return texture;
  }

  /// A painter that stamps a 4 x 4 red decal and a 2 x 2 blue one on top of it at every point.
  static void PaintRedThenBlue(VFXParticles& effect) {
    // All the textures are used at each point in list order, which is what puts blue on top.
    // Around a centre c, red covers c - 2 to c + 1 and blue c - 1 to c.
    effect.DecalPainter.Textures.SelectionMode = Orvane::RandomValueSelectionMode::Every;
    effect.DecalPainter.Textures.Values = {{.Value = &Solid(4, Red)}, {.Value = &Solid(2, Blue)}};
  }

  /// Emits one particle from each x position, straight ahead.
  static void ShootFrom(VFXParticles& effect, std::initializer_list<float> lanes) {
    for (float x : lanes) {
      // Moving the effect before each Emit gives every particle its own lane.
      effect.GetTransform().SetPosition({x, 0, 0});
      effect.CachedParticleSystem->Emit(1);
    }
  }

  void Steps(int count) { Frames(count, Step); }

  // The effect is authored on a template, and the pool makes its copies from that. Pop returns the
  // base type, so tests that need the effect itself cast it.
  std::unique_ptr<ObjectPool<PoolableObject>> MakePool(const std::string& name = "Splash") {
    SceneObject& authored = AssetStore::CreateTemplate(name);
    AuthorEffect(authored);
    return std::make_unique<ObjectPool<PoolableObject>>(*authored.GetComponent<VFXParticles>(), nullptr, 0);
  }

  std::unique_ptr<ObjectPool<PoolableObject>> Pool;
};

// Painting --------------------------------------------------------------------------------------

TEST_F(VFXParticlesTest, FindsItsSiblingsWhenCreatedOrAuthored) {
  VFXParticles& live = Effect();
  EXPECT_EQ(live.CachedParticleSystem.Get(), live.GetComponent<ParticleSystem>());
  EXPECT_EQ(live.CachedChangeRendererSorting.Get(), live.GetComponent<ChangeRendererSorting>());
  Pool = MakePool();
  auto& copy = dynamic_cast<VFXParticles&>(Pool->Pop());
  // The copy has to refer to its own siblings; references carried over from the template would
  // drive the wrong particle system.
  EXPECT_EQ(copy.CachedParticleSystem.Get(), copy.GetComponent<ParticleSystem>());
  EXPECT_EQ(copy.CachedChangeRendererSorting.Get(), copy.GetComponent<ChangeRendererSorting>());
}

TEST_F(VFXParticlesTest, PaintsEveryPickedTextureAtEveryCollisionPoint) {
  SceneObject& wall = CanvasWall();
  VFXParticles& effect = Effect();
  PaintRedThenBlue(effect);
  Steps(1);
  ShootFrom(effect, {-1, 0, 1});
  Steps(StepsToWall);
  // Three records with two textures each: six decals, a red square under a blue one at each point.
  const std::vector<Color32> texels = CanvasTexels(wall);
  // World x of -1, 0 and 1 falls on texels 16 - 8 = 8, 16 and 16 + 8 = 24.
  for (int centre : {8, 16, 24}) {
    SCOPED_TRACE(centre);
    EXPECT_EQ(TexelAt(texels, centre - 2, 16), Red);
    EXPECT_EQ(TexelAt(texels, centre - 1, 16), Blue);
    EXPECT_EQ(TexelAt(texels, centre, 16), Blue);
    EXPECT_EQ(TexelAt(texels, centre + 1, 16), Red);
    // Red covers rows 14 to 17, so row 18 is the first one above the decal and must be untouched.
    EXPECT_EQ(TexelAt(texels, centre, 18), Clear);
  }
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VFXParticlesTest, PaintsNothingOnObjectsWithoutTheirOwnCanvas) {
  SceneObject& wall = CanvasWall();
  // With the wall's own collider off, the child's box in the same place is the one that gets hit.
  wall.GetComponent<BoxCollider>()->SetEnabled(false);
  SceneObject& child = wall.CreateChild("Plain Child");  // the canvas is only on its parent
  child.AddComponent<BoxCollider>().SetSize({10, 10, 1});
  VFXParticles& effect = Effect();
  PaintRedThenBlue(effect);
  Steps(1);
  ShootFrom(effect, {0});
  // Taken after the shot, so that it covers the flight and the collision but not the emission.
  const Random::State before = Random::GetState();
  Steps(StepsToWall);
  EXPECT_LT(effect.CachedParticleSystem->Particles()[0].Velocity.z, 0);  // it did hit the child
  EXPECT_EQ(CanvasTexels(wall), std::vector<Color32>(32 * 32, Clear));
  // No random number was used, so an object without a canvas is passed over before any texture is
  // picked.
  EXPECT_EQ(Random::GetState(), before);
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VFXParticlesTest, PaintingSwitchedOffPaintsAndPicksNothing) {
  SceneObject& wall = CanvasWall();
  VFXParticles& effect = Effect();
  PaintRedThenBlue(effect);
  // In this mode one of the two textures has to be chosen, so a pick made in spite of the switch
  // would show up in the random state.
  effect.DecalPainter.Textures.SelectionMode = Orvane::RandomValueSelectionMode::Single;
  effect.DecalPainter.Textures.Values[0].Weight = 1;
  effect.DecalPainter.DoPaint = false;
  Steps(1);
  ShootFrom(effect, {0});
  const Random::State before = Random::GetState();
  Steps(StepsToWall);
  EXPECT_EQ(CanvasTexels(wall), std::vector<Color32>(32 * 32, Clear));
  EXPECT_EQ(Random::GetState(), before);
}

// Pool life -------------------------------------------------------------------------------------

TEST_F(VFXParticlesTest, WakingUpFromThePoolPlaysTheSystem) {
  // Pop alone has to wake the effect, activate its object and start the system; no frame runs
  // before the checks.
  Pool = MakePool();
  auto& effect = dynamic_cast<VFXParticles&>(Pool->Pop());
  EXPECT_TRUE(effect.IsAwakened());
  EXPECT_TRUE(effect.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(effect.CachedParticleSystem->IsPlaying());
}

TEST_F(VFXParticlesTest, DisablingAnAwakeEffectReturnsItToThePoolOnce) {
  Pool = MakePool();
  PoolableObject& first = Pool->Pop();
  // Switching the object off counts as giving the effect back, with no call to the pool.
  first.GetSceneObject().SetActive(false);
  EXPECT_FALSE(first.IsAwakened());
  // Activating the object by hand doesn't wake the effect, so switching it off again must not
  // return it a second time.
  first.GetSceneObject().SetActive(true);  // switched on by hand while asleep
  first.GetSceneObject().SetActive(false);
  EXPECT_FALSE(first.IsAwakened());
  // The first Pop hands out the returned effect. Had it been stored twice, the next Pop would hand
  // out the same one again.
  EXPECT_EQ(&Pool->Pop(), &first);
  EXPECT_NE(&Pool->Pop(), &first);  // it was in the pool only once
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(VFXParticlesTest, GoesBackToThePoolWhenItsSystemHasFinished) {
  Pool = MakePool();
  auto& effect = dynamic_cast<VFXParticles&>(Pool->Pop());
  // Set before Emit, so that the two particles get the short lifetime: 0.1 seconds is 5 steps of
  // 0.02.
  effect.CachedParticleSystem->Main().StartLifetime = MinMaxFloat::Constant(0.1f);
  effect.CachedParticleSystem->Emit(2);
  // Stop ends the emission but lets live particles run out, so the system finishes when the last
  // of them dies.
  effect.CachedParticleSystem->Stop();
  // After 4 steps, or 0.08 seconds, the particles are still alive and so the effect must be awake.
  // The fifth step ends both.
  Steps(4);
  EXPECT_TRUE(effect.IsAwakened());
  Steps(1);
  EXPECT_FALSE(effect.IsAwakened());
  EXPECT_FALSE(effect.GetSceneObject().ActiveSelf());
  EXPECT_EQ(&Pool->Pop(), &effect);
  EXPECT_NE(&Pool->Pop(), &effect);
}

TEST_F(VFXParticlesTest, ACopyGivenBackByHandIsNotReturnedAgainWhenItsSystemFinishes) {
  Pool = MakePool();
  auto& effect = dynamic_cast<VFXParticles&>(Pool->Pop());
  effect.ManualActivation = true;  // sleeping leaves the object and its system running
  effect.ReturnToPool();
  // There are no particles left to wait for, so the system finishes and reports it while the
  // effect is already back in the pool.
  effect.CachedParticleSystem->Stop();
  Steps(2);
  // Makes sure that the system did finish; otherwise the single entry in the pool would prove
  // nothing.
  EXPECT_TRUE(effect.CachedParticleSystem->IsStopped());
  EXPECT_EQ(&Pool->Pop(), &effect);
  EXPECT_NE(&Pool->Pop(), &effect);
}

TEST_F(VFXParticlesTest, WithoutAParticleSystemWakingUpIsLoggedInsteadOfFailing) {
  SceneObject& object = TestScene().CreateObject("Bare");
  auto& effect = object.AddComponent<VFXParticles>();
  // Called directly, without a pool. The effect still counts as awake, and the log names the
  // object that lacks a system.
  effect.WakeUp();
  EXPECT_TRUE(effect.IsAwakened());
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"VFXParticles has no particle system to play: Bare"});
}

// Setup -----------------------------------------------------------------------------------------

TEST_F(VFXParticlesTest, SetupAttachesUnderTheParentAndSortsWithTheNearestRendererAbove) {
  // The renderer is two levels up and the parent has none, so Setup has to keep climbing until it
  // finds one.
  SceneObject& grandparent = TestScene().CreateObject("Tower");
  auto& towerRenderer = grandparent.AddComponent<SpriteRenderer>();
  towerRenderer.SetSortingLayerId(3);
  towerRenderer.SetSortingOrder(7);
  SceneObject& parent = grandparent.CreateChild("Floor");
  parent.GetTransform().SetPosition({1, 2, 3});
  VFXParticles& effect = Effect();
  effect.GetTransform().SetPosition({4, 5, 6});
  effect.CachedChangeRendererSorting->Offset = 2;
  effect.Setup(parent);
  EXPECT_EQ(effect.GetTransform().Parent(), &parent.GetTransform());
  // The parent stands at (1, 2, 3), yet the world position stays the same, so attaching must not
  // move the effect.
  EXPECT_EQ(effect.GetTransform().Position(), Vector3(4, 5, 6));
  EXPECT_EQ(effect.CachedChangeRendererSorting->TargetRenderer.Get(), &towerRenderer);
  const auto* own = effect.GetComponent<ParticleSystemRenderer>();
  EXPECT_EQ(own->SortingLayerId(), 3);  // at once, not only at the next late frame
  // The tower's order 7 plus the offset 2.
  EXPECT_EQ(own->SortingOrder(), 9);
}

TEST_F(VFXParticlesTest, SetupUnderAParentWithoutRenderersKeepsThePreviousTarget) {
  SceneObject& first = TestScene().CreateObject("First");
  auto& firstRenderer = first.AddComponent<SpriteRenderer>();
  // Neither this child nor the object above it has a renderer, so the search ends without a
  // result.
  SceneObject& plain = TestScene().CreateObject("Plain").CreateChild("Plain Child");
  VFXParticles& effect = Effect();
  effect.Setup(first);
  effect.Setup(plain);
  EXPECT_EQ(effect.GetTransform().Parent(), &plain.GetTransform());
  // The effect has moved to the new parent but goes on sorting with the renderer found before; the
  // target isn't cleared.
  EXPECT_EQ(effect.CachedChangeRendererSorting->TargetRenderer.Get(), &firstRenderer);
}

TEST_F(VFXParticlesTest, SetupWithoutASortingFollowerStillAttachesAndLogs) {
  SceneObject& parent = TestScene().CreateObject("Parent");
  // The parent has a renderer, so the missing sorting component is the one thing Setup can
  // complain about.
  parent.AddComponent<SpriteRenderer>();
  VFXParticles& effect = Effect();
  // Destroyed at once, because Setup runs in the same frame and has to see it gone.
  Object::DestroyImmediately(effect.CachedChangeRendererSorting.Get());
  effect.Setup(parent);
  EXPECT_EQ(effect.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"VFXParticles has no ChangeRendererSorting to sort with: Splash"});
}

}  // namespace
