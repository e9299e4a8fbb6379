/*
 * Puts colliders into the test scene and checks what ray casts and sphere overlaps report about
 * them: distances, normals, order, layers, triggers and destroyed objects. Tables drive the ray
 * shapes and the layer masks, while single tests change a collider between queries. Most queries
 * follow a change with no physics step between, so they rely on the world catching up with the
 * scene by itself. The last test uses no fixture and covers the calls made without a runtime.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics_world.h"
#include "physics_fixture.h"
#include "support/vector_matchers.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::Vector3Near;

namespace {

constexpr float Tolerance = 1e-3f;

class PhysicsTest : public TestSupport::PhysicsFixture {
 public:
  /// A ray from the origin along +z with the default distance and mask.
  bool CastForward(RaycastHit& hit) { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit); }
  // Gives the collider nearest along +z, or null on a miss, so a test can compare the answer with
  // a collider's address.
  Collider* ForwardHit() {
    RaycastHit hit;
    return CastForward(hit) ? hit.collider.Get() : nullptr;
  }
};

// Ray geometry ----------------------------------------------------------------------------------

struct RayCase {
  const char* Name;
  // Runs in the test body, because the scene it fills belongs to the fixture and does not exist
  // when the table is made.
  std::function<void(PhysicsTest&)> Build;
  Vector3 Origin;
  // Need not be of unit length; several cases use longer vectors to show that the distance does
  // not depend on it.
  Vector3 Direction;
  float Distance;
  Vector3 Normal;
};

class RayGeometry : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayGeometry, HitsTheSurfaceAtTheExpectedDistanceAndNormal) {
  const RayCase& c = GetParam();
  c.Build(*this);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(c.Origin, c.Direction, hit));
  EXPECT_NEAR(hit.distance, c.Distance, Tolerance);
  // The direction is normalized here because the distance is in world units. For BoxTopFromAbove,
  // going 9.5 down from y = 10 gives y = 0.5, the top of the box.
  EXPECT_THAT(hit.point, Vector3Near(c.Origin + Normalized(c.Direction) * c.Distance, Tolerance));
  EXPECT_THAT(hit.normal, Vector3Near(c.Normal, Tolerance));
  EXPECT_NE(hit.collider.Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayGeometry,
    ::testing::Values(RayCase{"BoxFace",
                              [](PhysicsTest& t) {
                                // A unit cube centred at z = 5 has its near face at 4.5.
                                t.Box({0, 0, 5});
                              },
                              {0, 0, 0},
                              {0, 0, 1},
                              4.5f,
                              {0, 0, -1}},
                      RayCase{"BoxTopFromAbove",
                              [](PhysicsTest& t) {
                                t.Box({0, 0, 5});
                              },
                              {0.2f, 10, 5.3f},
                              {0, -3, 0},
                              9.5f,
                              {0, 1, 0}},
                      RayCase{"SphereCentre",
                              [](PhysicsTest& t) {
                                t.Sphere({0, 0, 5}, 0.5f);
                              },
                              {0, 0, 0},
                              {0, 0, 2},
                              4.5f,
                              {0, 0, -1}},
                      RayCase{"SphereOffCentre",
                              [](PhysicsTest& t) {
                                // The ray passes 0.3 above the centre, so it enters sqrt(0.25 -
                                // 0.09) = 0.4 before it, at 4.6. The normal is (0, 0.3, -0.4)
                                // divided by the radius of 0.5.
                                t.Sphere({0, 0, 5}, 0.5f);
                              },
                              {0, 0.3f, 0},
                              {0, 0, 1},
                              4.6f,
                              {0, 0.6f, -0.8f}},
                      RayCase{"CapsuleSide",
                              [](PhysicsTest& t) {
                                // At y = 0.4 the ray still meets the straight part, which reaches
                                // 0.5 either way, so the normal has no y component.
                                t.Place("Capsule", {0, 0, 5}).AddComponent<CapsuleCollider>();
                              },
                              {0, 0.4f, 0},
                              {0, 0, 1},
                              4.5f,
                              {0, 0, -1}},
                      RayCase{"CapsuleCap",
                              [](PhysicsTest& t) {
                                t.Place("Capsule", {0, 0, 5}).AddComponent<CapsuleCollider>();
                              },
                              {0, 5, 5},
                              {0, -1, 0},
                              4.0f,
                              {0, 1, 0}},
                      RayCase{"CapsuleAlongX",
                              [](PhysicsTest& t) {
                                // Laid along x, the capsule's tip is at x = 1, which is 4 away
                                // from the start at x = 5.
                                t.Place("Capsule", {0, 0, 5}).AddComponent<CapsuleCollider>().SetAxis(CapsuleAxis::X);
                              },
                              {5, 0, 5},
                              {-1, 0, 0},
                              4.0f,
                              {1, 0, 0}},
                      RayCase{"CapsuleAlongZ",
                              [](PhysicsTest& t) {
                                t.Place("Capsule", {0, 0, 5}).AddComponent<CapsuleCollider>().SetAxis(CapsuleAxis::Z);
                              },
                              {0, 0, 0},
                              {0, 0, 1},
                              4.0f,
                              {0, 0, -1}},
                      // A bar 4 long, turned 30 degrees about y: forward turns towards right, so its long axis
                      // points to (cos 30, 0, -sin 30) and its front face looks along -(sin 30, 0, cos 30).
                      RayCase{"RotatedBar",
                              [](PhysicsTest& t) {
                                // The front face lies 0.1 from the centre along its normal. On the
                                // line z = 4.5 that gives -0.5x + 0.433 = 0.1, so x is about 0.666
                                // and the distance from x = -10 is about 10.666.
                                t.Box({0, 0, 5}, {4, 0.2f, 0.2f}).GetTransform().SetRotation(Euler({0, 30, 0}));
                              },
                              {-10, 0, 4.5f},
                              {1, 0, 0},
                              10.6667f,
                              {-0.5f, 0, -0.8660254f}},
                      RayCase{"ScaledBoxAlongZ",
                              [](PhysicsTest& t) {
                                // Scaled by 4, the cube reaches 2 either way along z, so the near
                                // face is at 8.
                                t.Box({0, 0, 10}).GetTransform().SetLocalScale({2, 1, 4});
                              },
                              {0, 0, 0},
                              {0, 0, 1},
                              8.0f,
                              {0, 0, -1}},
                      RayCase{"ScaledBoxAlongX",
                              [](PhysicsTest& t) {
                                // The same box from the side uses the x scale of 2 instead, which
                                // puts the face at x = -1.
                                t.Box({0, 0, 10}).GetTransform().SetLocalScale({2, 1, 4});
                              },
                              {-10, 0, 10},
                              {1, 0, 0},
                              9.0f,
                              {-1, 0, 0}},
                      RayCase{"ParentScaleAndCentre",
                              [](PhysicsTest& t) {
                                SceneObject& parent = t.Place("Parent", {0, 0, 0});
                                parent.GetTransform().SetLocalScale({2, 2, 2});
                                SceneObject& child = parent.CreateChild("Child");
                                child.GetTransform().SetLocalPosition({0, 0, 3});
                                // The parent's scale acts on both offsets and on the size: the
                                // child sits at z = 6, its centre moves back by 2 to 4, and the
                                // half extent of 1 puts the face at 3.
                                child.AddComponent<BoxCollider>().SetCenter({0, 0, -1});
                              },
                              {0, 0, 0},
                              {0, 0, 1},
                              3.0f,
                              {0, 0, -1}},
                      RayCase{"SphereTakesTheLargestScale",
                              [](PhysicsTest& t) {
                                // A sphere stays round under uneven scale: the largest factor of 3
                                // makes the radius 1.5, although the ray runs along an axis scaled
                                // by 1.
                                t.Sphere({0, 0, 5}, 0.5f).GetTransform().SetLocalScale({1, 3, 1});
                              },
                              {0, 0, 0},
                              {0, 0, 1},
                              3.5f,
                              {0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Distance, nearest and all hits ------------------------------------------------------------------

TEST_F(PhysicsTest, MaxDistanceEndsTheRay) {
  Box({0, 0, 5});
  RaycastHit hit;
  // The face is at 4.5, so the two limits fall just short of it and just past it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.6f));
  EXPECT_THAT(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 4.4f), IsEmpty());
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestAndRaycastAllEveryHitNearestFirst) {
  // Created in an order that differs from the order by distance, so hits listed as the colliders
  // joined would fail.
  BoxCollider& far = Box({0, 0, 20}, {1, 1, 1}, "Far");
  SphereCollider& near = Sphere({0, 0, 5}, 1.0f, "Near");
  BoxCollider& middle = Box({0, 0, 10}, {1, 1, 1}, "Middle");
  EXPECT_EQ(ForwardHit(), &near);
  const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  std::vector<Collider*> order;
  for (const RaycastHit& hit : hits) order.push_back(hit.collider.Get());
  EXPECT_THAT(order, ElementsAre(&near, &middle, &far));
  EXPECT_NEAR(hits[1].distance, 9.5f, Tolerance);
}

TEST_F(PhysicsTest, ARayValueCastsLikeItsOriginAndDirection) {
  Box({0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 1}, {0, 0, 3}), hit));
  EXPECT_NEAR(hit.distance, 3.5f, Tolerance);
  // The limit counts world units, not multiples of the direction. The face is 3.5 away, so 3
  // misses it, while three times the direction's length of 3 would have reached it.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 1}, {0, 0, 3}), hit, 3.0f));
}

TEST_F(PhysicsTest, EndlessRaysKeepTheirPrecisionFarAway) {
  Box({0, 0, 1000});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100000000.0f));
  EXPECT_NEAR(hit.distance, 999.5f, 0.01f);
  ASSERT_TRUE(Physics::Raycast({0, 0, -50000}, {0, 0, 1}, hit));
  // The tolerance is wider because floats of this size are about 0.004 apart, so the rounding of
  // the inputs already shows.
  EXPECT_NEAR(hit.distance, 50999.5f, 0.05f);
}

TEST_F(PhysicsTest, DegenerateRaysFindNothing) {
  Box({0, 0, 5});
  RaycastHit hit;
  // A marker no hit could produce; the last check uses it to show that none of the failed casts
  // wrote to the record.
  hit.distance = -1;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, nan, 1}, hit));
  EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -5.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, nan));
  EXPECT_EQ(hit.distance, -1) << "a miss leaves the record as it was";
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderPassesOutOfIt) {
  // Reaches from -1 to 1 on each axis, so the ray starts inside it and leaves through the face at
  // z = 1 without a hit.
  Box({0, 0, 0}, {2, 2, 2}, "Around");
  BoxCollider& ahead = Box({0, 0, 5}, {1, 1, 1}, "Ahead");
  EXPECT_EQ(ForwardHit(), &ahead);
}

TEST_F(PhysicsTest, EmptyWorldAndNoWorldFindNothing) {
  EXPECT_EQ(ForwardHit(), nullptr);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 100), IsEmpty());
  // A world that holds only a disabled collider must answer like an empty one.
  Box({0, 0, 5}).SetEnabled(false);
  EXPECT_EQ(ForwardHit(), nullptr);
}

// Layers, enabled flag, triggers -------------------------------------------------------------------

struct LayerCase {
  const char* Name;
  int Layer;
  LayerMask Mask;
  bool Hit;
};

class RayLayers : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(RayLayers, MeetOnlyColliderOnLayersOfTheMask) {
  // The layer is set after the collider has been added, so the query has to take notice of the
  // later change.
  Box({0, 0, 5}).GetSceneObject().SetLayer(GetParam().Layer);
  RaycastHit hit;
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, GetParam().Mask), GetParam().Hit);
  // The same mask must give the same answer from both calls, with the one box listed once or not
  // at all.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, GetParam().Mask).size(),
            GetParam().Hit ? 1u : 0u);
}

// The default mask leaves out layer 2 but takes in layer 31, and a default-constructed mask
// matches no layer.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayLayers,
    ::testing::Values(LayerCase{"DefaultLayerByDefault", 0, LayerMask::DefaultRaycastLayers(), true},
                      LayerCase{"IgnoreRaycastSkippedByDefault", 2, LayerMask::DefaultRaycastLayers(), false},
                      LayerCase{"IgnoreRaycastFoundWithEverything", 2, LayerMask::Everything(), true},
                      LayerCase{"HighLayerByDefault", 31, LayerMask::DefaultRaycastLayers(), true},
                      LayerCase{"LayerInMask", 8, LayerMask::FromLayers({3, 8}), true},
                      LayerCase{"LayerOutsideMask", 8, LayerMask::FromLayers({3}), false},
                      LayerCase{"EmptyMask", 0, LayerMask{}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsTest, TheDefaultMaskLooksThroughIgnoreRaycastToWhatLiesBehind) {
  // The skipped box is the nearer one, so it must neither be returned nor block the ray.
  Box({0, 0, 5}, {1, 1, 1}, "Ignored").GetSceneObject().SetLayer(2);
  BoxCollider& behind = Box({0, 0, 10}, {1, 1, 1}, "Behind");
  EXPECT_EQ(ForwardHit(), &behind);
}

TEST_F(PhysicsTest, DisabledAndInactiveCollidersAreOutOfTheWorldUntilBack) {
  BoxCollider& box = Box({0, 0, 5});
  box.SetEnabled(false);
  EXPECT_EQ(ForwardHit(), nullptr);
  box.SetEnabled(true);
  EXPECT_EQ(ForwardHit(), &box);
  // Deactivating the object takes the collider out although its own enabled flag stays set.
  box.GetSceneObject().SetActive(false);
  EXPECT_EQ(ForwardHit(), nullptr);
  box.GetSceneObject().SetActive(true);
  EXPECT_EQ(ForwardHit(), &box);
}

TEST_F(PhysicsTest, TriggersAreFoundOnlyWhileQueriesHitTriggers) {
  BoxCollider& trigger = Box({0, 0, 5}, {1, 1, 1}, "Trigger");
  trigger.SetIsTrigger(true);
  BoxCollider& wall = Box({0, 0, 10}, {1, 1, 1}, "Wall");
  EXPECT_TRUE(Physics::QueriesHitTriggers());
  EXPECT_EQ(ForwardHit(), &trigger);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 0.1f), ElementsAre(&trigger));

  // One setting governs both rays and overlaps, so both are checked again after the change.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::QueriesHitTriggers());
  EXPECT_EQ(ForwardHit(), &wall);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 5}, 0.1f), IsEmpty());

  // Queries still leave triggers out at this point, so the box can only be found because it no
  // longer counts as one.
  trigger.SetIsTrigger(false);
  EXPECT_EQ(ForwardHit(), &trigger) << "a collider stops being a trigger at once";
}

// Following transforms and destruction -------------------------------------------------------------

TEST_F(PhysicsTest, TheNextQuerySeesAMovedTurnedOrResizedColliderWithoutAStep) {
  BoxCollider& box = Box({0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(CastForward(hit));
  box.GetTransform().SetPosition({0, 0, 8});
  ASSERT_TRUE(CastForward(hit));
  EXPECT_NEAR(hit.distance, 7.5f, Tolerance);
  // The box now spans y from 4.5 to 5.5, well off the ray along y = 0.
  box.GetTransform().SetPosition({0, 5, 8});
  EXPECT_FALSE(CastForward(hit));
  box.GetTransform().SetPosition({0, 0, 8});
  // Three deep, the box reaches 1.5 towards the ray's start, so the face is at 6.5.
  box.SetSize({1, 1, 3});
  ASSERT_TRUE(CastForward(hit));
  EXPECT_NEAR(hit.distance, 6.5f, Tolerance);
  // A quarter turn about y brings the side of length 1 into the ray's direction, which moves the
  // face back to 7.5.
  box.GetTransform().SetRotation(Euler({0, 90, 0}));
  ASSERT_TRUE(CastForward(hit));
  EXPECT_NEAR(hit.distance, 7.5f, Tolerance);
}

TEST_F(PhysicsTest, TheNextQuerySeesEveryChangeOfSettingsOrOfAParent) {
  SceneObject& parent = Place("Parent", {0, 0, 5});
  auto& capsule = parent.CreateChild("Capsule").AddComponent<CapsuleCollider>();
  const auto distance = [this] {
    RaycastHit hit;
    // A miss gives -1, which is far from the distances expected below and so fails those checks.
    return CastForward(hit) ? hit.distance : -1.0f;
  };
  EXPECT_NEAR(distance(), 4.5f, Tolerance);
  // With radius 1 and height 2 the capsule is a sphere, so its surface is at 5 - 1 = 4.
  capsule.SetRadius(1);
  EXPECT_NEAR(distance(), 4.0f, Tolerance);
  capsule.SetAxis(CapsuleAxis::Z);
  // Along z with height 4, the near tip is 2 before the centre, at 3.
  capsule.SetHeight(4);
  EXPECT_NEAR(distance(), 3.0f, Tolerance);
  // The child inherits the scale: the height becomes 8, and the tip at 5 - 4 = 1.
  parent.GetTransform().SetLocalScale({1, 1, 2});
  EXPECT_NEAR(distance(), 1.0f, Tolerance);
  parent.GetTransform().SetPosition({0, 0, 9});
  EXPECT_NEAR(distance(), 5.0f, Tolerance);
  // The offset is scaled by the parent as well, so the centre moves from 9 to 11 and the tip to 7.
  capsule.SetCenter({0, 0, 1});
  EXPECT_NEAR(distance(), 7.0f, Tolerance);
}

TEST_F(PhysicsTest, ADestroyedColliderIsNeverReturned) {
  BoxCollider& box = Box({0, 0, 5});
  ASSERT_EQ(ForwardHit(), &box);
  // Destroys the component alone; its scene object stays, and the world must still drop the
  // collider.
  Object::DestroyImmediately(&box);
  EXPECT_EQ(ForwardHit(), nullptr);
  EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 0u);
}

TEST_F(PhysicsTest, ADestroyedObjectTakesItsCollidersWithIt) {
  BoxCollider& box = Box({0, 0, 5});
  // The second collider sits on a child, so the count below shows that destruction reaches down
  // the hierarchy.
  box.GetSceneObject().CreateChild("Child").AddComponent<SphereCollider>();
  ASSERT_EQ(PhysicsWorld::Current().ColliderCount(), 2u);
  Object::DestroyImmediately(&box.GetSceneObject());
  EXPECT_EQ(ForwardHit(), nullptr);
  EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 0u);
}

/// Destroys its target during its fixed step and records what a ray sees right after.
class DestroyThenCast : public Component {
 public:
  Ref<SceneObject> Target;
  // Starts as true, so the test also fails if the fixed step never runs.
  bool SawTarget = true;

 protected:
  void onFixedStep() override {
    // The target is only marked here and goes away at the end of the frame, so the cast below runs
    // while it still exists.
    Object::Destroy(Target.Get());
    RaycastHit hit;
    SawTarget = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit);
  }
};

TEST_F(PhysicsTest, AColliderWhoseDestructionWaitsForTheFrameEndIsAlreadySkipped) {
  BoxCollider& box = Box({0, 0, 5});
  auto& probe = Place("Probe", {0, 0, 0}).AddComponent<DestroyThenCast>();
  probe.Target = &box.GetSceneObject();
  Steps(1);
  EXPECT_FALSE(probe.SawTarget);
}

TEST_F(PhysicsTest, AKeptHitRecordReadsNullOnceItsColliderIsGone) {
  BoxCollider& box = Box({0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(CastForward(hit));
  Object::DestroyImmediately(&box.GetSceneObject());
  // The record was filled before the destruction and is not refreshed; its reference itself has to
  // notice that the collider is gone.
  EXPECT_EQ(hit.collider.Get(), nullptr);
}

// Sphere overlaps ------------------------------------------------------------------------------

TEST_F(PhysicsTest, OverlapSphereFindsCollidersItTouchesInTheOrderTheyJoined) {
  BoxCollider& box = Box({3, 0, 0}, {2, 2, 2}, "Box");                          // nearest face at x = 2
  SphereCollider& sphere = Sphere({0, 0, -3}, 1.0f, "Sphere");                  // nearest point at z = -2
  auto& capsule = Place("Capsule", {0, 4, 0}).AddComponent<CapsuleCollider>();  // bottom at y = 3
  Box({0, 0, 10}, {1, 1, 1}, "Far");

  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.9f), IsEmpty());
  // Box and sphere are both exactly 2 away, so distance could not settle their order; the order of
  // joining does.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 2.1f), ElementsAre(&box, &sphere));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 3.1f), ElementsAre(&box, &sphere, &capsule));
  EXPECT_THAT(Physics::OverlapSphere({3, 0, 0}, 0.0f), ElementsAre(&box)) << "a point inside counts";
}

TEST_F(PhysicsTest, OverlapSphereUsesTheExactShapeNotItsBounds) {
  BoxCollider& box = Box({0, 0, 0}, {2, 2, 2});
  box.GetTransform().SetRotation(Euler({0, 45, 0}));
  // (1.2, 0, 1.2) lies inside the turned box's bounding box, but 1.697 - 1 away from its face.
  EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.65f), IsEmpty());
  // The gap to the face is about 0.697, so 0.65 falls short of it and 0.75 reaches it.
  EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.75f), ElementsAre(&box));
}

TEST_F(PhysicsTest, OverlapSphereHonoursTheMaskAndSkipsDisabledColliders) {
  BoxCollider& onFive = Box({1, 0, 0}, {1, 1, 1}, "OnFive");
  onFive.GetSceneObject().SetLayer(5);
  BoxCollider& disabled = Box({-1, 0, 0}, {1, 1, 1}, "Disabled");
  disabled.SetEnabled(false);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.0f), ElementsAre(&onFive));
  // The enabled box is on layer 5 and the disabled one on layer 0, so one fails the mask and the
  // other is out of the world.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::FromLayers({0})), IsEmpty());
  // A negative radius finds nothing, unlike a radius of zero, which still finds a collider around
  // the point.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, -1.0f), IsEmpty());
}

TEST_F(PhysicsTest, OverlapSphereListsEachColliderOfABody) {
  RigidBody& body = CubeBody({0, 0, 0});
  SceneObject& arm = body.GetSceneObject().CreateChild("Arm");
  arm.GetTransform().SetLocalPosition({2, 0, 0});
  auto& hand = arm.AddComponent<SphereCollider>();
  auto* cube = body.GetComponent<BoxCollider>();
  // Both colliders belong to the same body, yet they are listed separately and not merged into one
  // entry.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 5.0f), ElementsAre(cube, &hand));
  EXPECT_THAT(Physics::OverlapSphere({2.5f, 0, 0}, 0.1f), ElementsAre(&hand));
}

// Settings --------------------------------------------------------------------------------------

TEST_F(PhysicsTest, GravityDefaultsToEarthAndCanBeChanged) {
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  Physics::SetGravity({0, -1, 0});
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -1, 0));
  // Reads the world directly to show that the setting is stored there.
  EXPECT_EQ(PhysicsWorld::Current().Gravity(), Vector3(0, -1, 0));
}

// A plain TEST without the fixture, so no runtime is started.
TEST(PhysicsWithoutRuntime, QueriesFindNothingAndSettingsNeedARuntime) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1), IsEmpty());
  EXPECT_EQ(Physics::Gravity(), PhysicsWorld::DefaultGravity);
  EXPECT_TRUE(Physics::QueriesHitTriggers());
  // Comes after the queries and the getters, so it also shows that none of them created a world.
  EXPECT_EQ(PhysicsWorld::Existing(), nullptr);
  // Reading falls back to defaults, but a setting has nowhere to be kept without a world, so the
  // setter throws instead of dropping the value.
  EXPECT_THROW(Physics::SetGravity({0, 0, 0}), InvalidOperationError);
}

}  // namespace
