/*
 * Builds limbs and a small ragdoll out of box colliders, rigid bodies and character joints, steps
 * the physics world and checks where the bodies end up. The joints are checked for holding two
 * bodies together, holding a body to the world, bounding the swing, and reacting to changes made
 * after the first step. The checks compare anchor points, angles or heights with loose bounds,
 * since a simulated joint gives a little.
 */
#include "engine/physics/character_joint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/instantiate.h"
#include "physics_fixture.h"

using namespace Engine;

namespace {

class CharacterJointTest : public TestSupport::PhysicsFixture {
 public:
  /// A limb hanging from the world at the top of a 1 × 2 × 1 box centred at (0, 5, 0).
  RigidBody& HangingLimb(float swingLimit) {
    SceneObject& limb = Place("Limb", {0, 5, 0});
    limb.AddComponent<BoxCollider>().SetSize({1, 2, 1});
    RigidBody& body = limb.AddComponent<RigidBody>();
    auto& joint = limb.AddComponent<CharacterJoint>();
    // The anchor is in the limb's own space, so it lands at (0, 6, 0) in the world. With no
    // connected body set, that world point is what holds the limb.
    joint.SetAnchor({0, 1, 0});
    joint.SetAxis({0, -1, 0});
    joint.SetSwingAxis({1, 0, 0});
    // Both swing limits get the same value, so the tests need not know which of them a push along
    // z works against.
    joint.SetSwing1Limit(swingLimit);
    joint.SetSwing2Limit(swingLimit);
    return body;
  }

  /// The largest angle in degrees between the limb's long axis and straight down over `steps`.
  float LargestSwing(const RigidBody& limb, int steps) {
    float largest = 0;
    for (int i = 0; i < steps; ++i) {
      // Steps one at a time so that the peak of the swing is caught; the angle after the last step
      // could be smaller, as the limb may have swung back.
      Steps(1);
      largest = std::max(largest, Angle(-limb.GetTransform().Up(), Vector3(0, -1, 0)));
    }
    return largest;
  }
};

TEST_F(CharacterJointTest, ATwoBodyRagdollFallsWithoutComingApart) {
  // Authored as a template, as ragdolls are: the copy's joint must link the copy's bodies.
  SceneObject& ragdoll = AssetStore::CreateTemplate("Ragdoll");
  ragdoll.AddComponent<BoxCollider>();
  ragdoll.AddComponent<RigidBody>();
  SceneObject& leg = ragdoll.CreateChild("Leg");
  leg.GetTransform().SetLocalPosition({0, -1, 0});
  leg.AddComponent<BoxCollider>();
  leg.AddComponent<RigidBody>();
  auto& hip = leg.AddComponent<CharacterJoint>();
  hip.SetConnectedBody(ragdoll.GetComponent<RigidBody>());
  // Half a unit above the leg's centre is the face shared with the torso: in the copy the torso is
  // at y = 10, the leg at 9 and the hip at 9.5.
  hip.SetAnchor({0, 0.5f, 0});

  SceneObject& copy = Instantiate(ragdoll, Vector3(0, 10, 0), QuaternionIdentity());
  RigidBody& torso = *copy.GetComponent<RigidBody>();
  RigidBody& legBody = *copy.GetTransform().GetChild(0).GetSceneObject().GetComponent<RigidBody>();
  ASSERT_EQ(copy.GetTransform().GetChild(0).GetSceneObject().GetComponent<CharacterJoint>()->ConnectedBody(), &torso);
  // The two pushes are at right angles, so without a working joint the bodies would drift about
  // 3.6 units apart in the one second simulated below.
  legBody.AddForce({0, 0, 3}, ForceMode::VelocityChange);
  torso.AddForce({2, 0, 0}, ForceMode::VelocityChange);

  Steps(50);
  const Vector3 hipOnLeg = legBody.GetTransform().TransformPoint({0, 0.5f, 0});
  const Vector3 hipOnTorso = torso.GetTransform().TransformPoint({0, -0.5f, 0});
  EXPECT_LT(Distance(hipOnLeg, hipOnTorso), 0.05f);
  // One second of free fall is about 4.9 units, which takes the torso from 10 to roughly 5.
  EXPECT_LT(torso.GetTransform().Position().y, 7.0f) << "the pair falls";
  EXPECT_NEAR(ragdoll.GetTransform().Position().y, 0.0f, 1e-6f) << "the template stays out of the world";
}

TEST_F(CharacterJointTest, WithoutAConnectedBodyTheJointHoldsToAPointInTheWorld) {
  RigidBody& limb = HangingLimb(90);
  limb.AddForce({0, 0, 4}, ForceMode::VelocityChange);
  Steps(100);
  const Vector3 anchor = limb.GetTransform().TransformPoint({0, 1, 0});
  EXPECT_LT(Distance(anchor, Vector3(0, 6, 0)), 0.05f);
}

TEST_F(CharacterJointTest, SwingLimitsBoundHowFarTheLimbSwingsAway) {
  RigidBody& tight = HangingLimb(10);
  tight.AddForce({0, 0, 6}, ForceMode::VelocityChange);
  const float tightSwing = LargestSwing(tight, 50);
  // The next limb is placed at the same spot, so the first must be gone at once or the two boxes
  // would start inside each other.
  Object::DestroyImmediately(&tight.GetSceneObject());

  RigidBody& loose = HangingLimb(90);
  loose.AddForce({0, 0, 6}, ForceMode::VelocityChange);
  const float looseSwing = LargestSwing(loose, 50);

  // Leaves 5 degrees of give over the limit of 10, still far below what the loose limb has to
  // reach with the same push.
  EXPECT_LT(tightSwing, 15.0f);
  EXPECT_GT(looseSwing, 40.0f);
}

TEST_F(CharacterJointTest, ALimitChangedAfterTheJointWasMadeRemakesIt) {
  RigidBody& limb = HangingLimb(10);
  // Runs a step with the limits of 10 degrees, so that the setters below change a joint already in
  // use.
  Steps(1);
  auto& joint = *limb.GetComponent<CharacterJoint>();
  joint.SetSwing1Limit(90);
  joint.SetSwing2Limit(90);
  limb.AddForce({0, 0, 6}, ForceMode::VelocityChange);
  EXPECT_GT(LargestSwing(limb, 50), 40.0f);
}

TEST_F(CharacterJointTest, TheJointLetsGoWhileTheConnectedBodyIsOutOfTheWorld) {
  RigidBody& anchor = CubeBody({0, 10, 0}, "Anchor");
  anchor.SetIsKinematic(true);
  RigidBody& limb = CubeBody({0, 9, 0}, "Limb");
  auto& joint = limb.GetSceneObject().AddComponent<CharacterJoint>();
  joint.SetConnectedBody(&anchor);
  joint.SetAnchor({0, 0.5f, 0});
  Steps(25);
  EXPECT_NEAR(limb.GetTransform().Position().y, 9.0f, 0.05f);

  anchor.SetEnabled(false);
  Steps(25);
  // Half a second of free fall is about 1.2 units, so a limb let go at 9 ends below 8.
  EXPECT_LT(limb.GetTransform().Position().y, 8.0f);
  // The joint still counts as part of the world although it holds nothing at the moment.
  EXPECT_EQ(PhysicsWorld::Current().JointCount(), 1u);
}

TEST_F(CharacterJointTest, AJointWithoutItsOwnBodyReportsItOnce) {
  RigidBody& other = CubeBody({0, 0, 0}, "Other");
  auto& joint = Place("Loose", {0, 2, 0}).AddComponent<CharacterJoint>();
  joint.SetConnectedBody(&other);
  // Several steps, because an error logged on every step would show up as more than one entry.
  Steps(3);
  ASSERT_EQ(Log.Errors().size(), 1u);
  EXPECT_NE(Log.Errors()[0].find("'Loose' needs a RigidBody"), std::string::npos);
}

}  // namespace
