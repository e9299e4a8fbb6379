/*
 * Checks how a clip turns its curves into writes on an object tree and how it maps normalized time
 * to seconds. Each curve names an object by its path below the sampled root and a property by its
 * registered name; sampling evaluates the curves at one time and applies the results. The sampling
 * tests need the runtime fixture for scenes, assets and the log, while the time tests use bare
 * clips.
 */
#include "engine/animation/animation_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

class AnimationClipTest : public TestSupport::RuntimeFixture {};

TEST_F(AnimationClipTest, SamplingMovesAChildAndFadesItsRendererWithoutTouchingTheMaterial) {
  SceneObject& root = TestScene().CreateObject("Menu");
  SceneObject& icon = root.CreateChild("Panel").CreateChild("Icon");
  auto& material = AssetStore::Create<Material>("Shared");
  material.SetColor("_BaseColor", Color{0.2f, 0.4f, 0.6f, 1});
  auto& renderer = icon.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(&material);

  AnimationClip clip("Show", 2);
  // The path starts below the root, so "Menu" itself is not part of it.
  clip.AddCurve("Panel/Icon", "LocalPosition.y", AnimationCurve::Line(0, 0, 2, 4));
  clip.AddCurve("Panel/Icon", "Color.a", AnimationCurve::Line(0, 1, 2, 0));
  // At 1 of 2 seconds both lines are halfway: y is 2 of 4, and alpha has dropped from 1 to 0.5.
  clip.Sample(root, 1);

  EXPECT_EQ(icon.GetTransform().LocalPosition(), Vector3(0, 2, 0));
  EXPECT_TRUE(NearlyEqual(renderer.EffectiveColor("_BaseColor"), Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // The fade belongs to the renderer. Writing it to the shared material would fade every other
  // renderer that uses it.
  EXPECT_TRUE(NearlyEqual(material.GetColor("_BaseColor"), Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(AnimationClipTest, EulerAnglesAreWrittenAsOneRotation) {
  // Written one channel at a time through a read-back, (170, 0, 0) would come back as another
  // decomposition and the later channels would land on the wrong angles.
  SceneObject& root = TestScene().CreateObject("Door");
  AnimationClip clip("Swing");
  // An empty path means the sampled root itself.
  clip.AddCurve("", "LocalEulerAngles.x", AnimationCurve::Line(0, 0, 1, 170));
  clip.AddCurve("", "LocalEulerAngles.y", AnimationCurve::Line(0, 0, 1, 0));
  clip.AddCurve("", "LocalEulerAngles.z", AnimationCurve::Line(0, 0, 1, 0));
  clip.Sample(root, 1);

  // The rotations are compared by the angle between them, because the same rotation can be
  // described by different Euler angles.
  EXPECT_LT(AngleBetween(root.GetTransform().LocalRotation(), Euler(Vector3(170, 0, 0))), 0.01f);
}

TEST_F(AnimationClipTest, ChannelsNotAnimatedKeepTheirValues) {
  SceneObject& root = TestScene().CreateObject("Box");
  root.GetTransform().SetLocalScale(Vector3(2, 3, 4));
  AnimationClip clip("Squash");
  // Only y has a curve, so x and z must come from the current scale, 2 and 4.
  clip.AddCurve("", "LocalScale.y", AnimationCurve::Line(0, 1, 1, 0.5f));
  clip.Sample(root, 1);
  EXPECT_EQ(root.GetTransform().LocalScale(), Vector3(2, 0.5f, 4));
}

TEST_F(AnimationClipTest, MissingObjectsAreSkippedAndUnknownPropertiesWarnOnce) {
  SceneObject& root = TestScene().CreateObject("Root");
  AnimationClip clip("Broken");
  clip.AddCurve("Nobody/Here", "LocalPosition.x", AnimationCurve::Line(0, 0, 1, 1));
  clip.AddCurve("", "Clip.Test.NoSuchProperty", AnimationCurve::Line(0, 0, 1, 1));
  clip.AddCurve("", "LocalPosition.z", AnimationCurve::Line(0, 0, 1, 8));
  // Two samples meet the same unknown property, yet the log may hold only one warning. The missing
  // object adds none, and the valid z curve still runs to 8.
  clip.Sample(root, 0.5f);
  clip.Sample(root, 1);

  EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(0, 0, 8));
  EXPECT_THAT(Log.Warnings(),
              ::testing::ElementsAre("Animated property 'Clip.Test.NoSuchProperty' is not registered."));
}

TEST(AnimationClipTimeTest, LoopingClipsWrapAndOthersHoldTheirEnds) {
  const AnimationClip once("Once", 2, false);
  const AnimationClip looping("Loop", 2, true);
  // Normalized time is multiplied by the length of 2. So 1.75 becomes 3.5 seconds, which the first
  // clip holds at 2 and the looping one wraps to 1.5; -0.5 becomes -1, held at 0 or wrapped to 1.
  // Exactly 1 already wraps to 0 when looping.
  const struct {
    float Normalized;
    float Once;
    float Looping;
  } cases[] = {{-0.5f, 0, 1}, {0, 0, 0}, {0.25f, 0.5f, 0.5f}, {1, 2, 0}, {1.75f, 2, 1.5f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(once.TimeAt(c.Normalized), c.Once) << c.Normalized;
    EXPECT_FLOAT_EQ(looping.TimeAt(c.Normalized), c.Looping) << c.Normalized;
  }
}

TEST(AnimationClipTimeTest, LengthMustBePositive) {
  AnimationClip clip("Clip");
  EXPECT_THROW(clip.SetLength(0), ArgumentOutOfRangeError);
  EXPECT_THROW(clip.SetLength(-1), ArgumentOutOfRangeError);
  // A refused length leaves the default of 1 in place.
  EXPECT_FLOAT_EQ(clip.Length(), 1);
}

}  // namespace
