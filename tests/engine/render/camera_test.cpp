/*
 * Checks the camera's geometry and its bookkeeping: frustum planes, conversion between screen and
 * world, the choice of main camera, the order of cameras, viewport and target sizes, and the
 * hand-over to the render backend. Cameras are built as components of objects in the fixture's
 * scene, by default ten units in front of the origin, which keeps the expected numbers easy to
 * derive. Much of the arithmetic assumes a 1280 by 720 screen, and tests that need another shape
 * set the screen size themselves. Results are compared with values worked out by trigonometry or
 * with the inverse conversion.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/math/bounds.h"
#include "engine/math/geometry_utility.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/platform/platform.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

// Positions in the array of frustum planes. The expected lists below depend on this order.
constexpr int Left = 0, Right = 1, Bottom = 2, Top = 3, Near = 4, Far = 5;

class CameraTest : public TestSupport::RuntimeFixture {
 public:
  Camera& MakeCamera(const char* name = "Camera", Vector3 position = {0, 0, -10}, Vector3 euler = {0, 0, 0}) {
    SceneObject& object = TestScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Euler(euler));
    return object.AddComponent<Camera>();
  }

  /// The planes the point lies behind.
  static std::vector<int> Excluding(const std::array<Plane, 6>& planes, Vector3 point) {
    // Filled in ascending plane order, so it can be compared directly with a list written in that
    // order. A point exactly on a plane does not count as behind it.
    std::vector<int> behind;
    for (int i = 0; i < 6; ++i) {
      if (planes[i].GetDistanceToPoint(point) < 0) behind.push_back(i);
    }
    return behind;
  }
};

TEST_F(CameraTest, FrustumPlanesKeepWhatThePerspectiveCameraSees) {
  const Camera& camera = MakeCamera();  // at z = -10 looking along +z; 60 degrees high, 16:9
  const std::array<Plane, 6> planes = camera.CalculateFrustumPlanes();
  for (const Plane& plane : planes) EXPECT_NEAR(Magnitude(plane.Normal), 1.0f, 1e-5f);

  struct Case {
    Vector3 Point;
    std::vector<int> Behind;
  };
  // 10 * tan(30 degrees) is about 5.77, and times 16/9 gives a half width of about 10.26. The
  // factors 0.99 and 1.01 put points one percent inside or outside an edge. The last two cases lie
  // 0.2 and 1001 in front of the camera, so the near plane must be beyond the first and the far
  // plane short of the second.
  const float halfHeight = 10 * std::tan(glm::radians(30.0f));  // at the origin, 10 in front
  const Case cases[] = {
      {{0, 0, 0}, {}},
      {{0.99f * halfHeight * 16 / 9, 0.99f * halfHeight, 0}, {}},
      {{-1.01f * halfHeight * 16 / 9, 0, 0}, {Left}},
      {{1.01f * halfHeight * 16 / 9, 0, 0}, {Right}},
      {{0, -1.01f * halfHeight, 0}, {Bottom}},
      {{0, 1.01f * halfHeight, 0}, {Top}},
      {{0, 0, -9.8f}, {Near}},
      {{0, 0, 991}, {Far}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Excluding(planes, c.Point), c.Behind) << c.Point.x << ", " << c.Point.y << ", " << c.Point.z;
  }
  // Behind the camera, at an angle: outside whatever the planes say about it individually.
  EXPECT_FALSE(Excluding(planes, {1, 1, -20}).empty());
}

TEST_F(CameraTest, FrustumPlanesTurnWithTheCamera) {
  const Camera& camera = MakeCamera("Camera", {0, 0, 0}, {0, 90, 0});  // looking along +x
  const std::array<Plane, 6> planes = camera.CalculateFrustumPlanes();
  EXPECT_TRUE(Excluding(planes, {10, 0, 0}).empty());
  // This point would be straight ahead without the turn; now it is 90 degrees to the side.
  EXPECT_FALSE(Excluding(planes, {0, 0, 10}).empty());
  EXPECT_FALSE(Excluding(planes, {-10, 0, 0}).empty());
}

TEST_F(CameraTest, OrthographicFrustumIsABox) {
  Camera& camera = MakeCamera();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  const std::array<Plane, 6> planes = camera.CalculateFrustumPlanes();
  // The size is half the height, so the half width is 5 * 16 / 9, about 8.89: x = 8.8 is inside
  // and x = 9 outside. The default perspective camera would still see x = 9 at this depth, where
  // its half width is about 10.26.
  EXPECT_TRUE(Excluding(planes, {8.8f, 4.9f, 500}).empty());
  EXPECT_EQ(Excluding(planes, {9, 0, 0}), std::vector<int>{Right});
  EXPECT_EQ(Excluding(planes, {0, 5.1f, 0}), std::vector<int>{Top});
}

TEST_F(CameraTest, BoxTestAgainstTheFrustum) {
  const std::array<Plane, 6> planes = MakeCamera().CalculateFrustumPlanes();
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize({0, 0, 0}, {1, 1, 1})));
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(
      planes, Bounds::FromCenterSize({10, 0, 0}, {10, 1, 1})));  // crosses the right edge
  // This box surrounds the camera, yet none of its corners is in view: at z = 500 the view is only
  // about 294 high either side, against 500 for the corner. Testing corners alone would reject it.
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize({0, 0, 0}, {1000, 1000, 1000})));
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize({30, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize({0, 0, -30}, {2, 2, 2})));
}

struct ScreenCase {
  const char* Name;
  bool Orthographic;
  Vector3 Position;
  Vector3 Euler;
};

// CameraTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class ScreenRoundTrip : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRoundTrip, ScreenToWorldAndBackGivesTheSamePoint) {
  Camera& camera = MakeCamera("Camera", GetParam().Position, GetParam().Euler);
  camera.SetOrthographic(GetParam().Orthographic);
  // Matrices apply right to left: world to camera first, then the projection.
  const Matrix4 worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  // x and y are pixels and z is the distance in front of the camera, so the list covers two
  // opposite corners, the centre and a fractional pixel at different depths.
  for (Vector3 screen :
       {Vector3(0, 0, 1), Vector3(1280, 720, 50), Vector3(300.5f, 100.25f, 7), Vector3(640, 360, 0.3f)}) {
    const Vector3 world = camera.ScreenToWorldPoint(screen);
    const Vector3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    // The tolerance grows with depth: 0.05 at 50, but never below 0.001.
    EXPECT_NEAR(back.z, screen.z, 1e-3f * std::max(1.0f, screen.z));
    // The matrices agree: the clip-space position lands on the same pixel.
    const Vector4 clip = worldToClip * Vector4(world, 1);
    // Dividing by w gives -1 to 1 across the screen, which is then scaled to pixels: 0 lands on
    // 640.
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 1280, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 720, screen.y, 1e-2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, ScreenRoundTrip,
                         ::testing::Values(ScreenCase{"Perspective", false, {0, 0, -10}, {0, 0, 0}},
                                           ScreenCase{"TurnedPerspective", false, {3, -2, 5}, {20, 130, 10}},
                                           ScreenCase{"Orthographic", true, {0, 0, -10}, {0, 0, 0}},
                                           ScreenCase{"TurnedOrthographic", true, {-4, 1, 0}, {0, 0, 45}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CameraTest, ScreenAxesPointRightAndUp) {
  const Camera& camera = MakeCamera();
  const Vector3 centre = camera.ScreenToWorldPoint({640, 360, 10});
  EXPECT_LT(Distance(centre, {0, 0, 0}), 1e-5f);
  const Vector3 topRight = camera.ScreenToWorldPoint({1280, 720, 10});
  const float halfHeight = 10 * std::tan(glm::radians(30.0f));
  EXPECT_NEAR(topRight.x, halfHeight * 16 / 9, 1e-4f);
  EXPECT_NEAR(topRight.y, halfHeight, 1e-4f);

  // The camera itself is not touched, so it must pick up the new size on its own. The vertical
  // angle stays the same, so on a square screen the half width shrinks to the half height.
  Platform::SetScreenSize({1000, 1000});
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
  EXPECT_NEAR(camera.ScreenToWorldPoint({1000, 500, 10}).x, halfHeight, 1e-4f);
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlane) {
  Camera& camera = MakeCamera("Camera", {1, 2, 3}, {0, 30, 0});
  const Ray ray = camera.ScreenPointToRay({200, 600, 0});
  EXPECT_NEAR(Magnitude(ray.Direction), 1.0f, 1e-5f);
  EXPECT_LT(Distance(ray.Origin, camera.ScreenToWorldPoint({200, 600, camera.NearClipPlane()})), 1e-5f);
  const Vector3 far = camera.ScreenToWorldPoint({200, 600, 100});
  // The direction has unit length, so the ray's parameter is a distance. Away from the centre that
  // distance is not the depth of 100, which is why it is measured between the points.
  EXPECT_LT(Distance(ray.GetPoint(Distance(ray.Origin, far)), far), 1e-3f);

  camera.SetOrthographic(true);
  // Without perspective the rays are parallel, so a pixel off the centre still looks straight
  // along the camera.
  EXPECT_LT(Distance(camera.ScreenPointToRay({200, 600, 0}).Direction, camera.GetTransform().Forward()), 1e-6f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  MakeCamera("Untagged");
  Camera& early = MakeCamera("Early");
  Camera& late = MakeCamera("Late");
  Camera& later = MakeCamera("Later");
  // The first camera keeps its own tag and stays enabled throughout, so it would show up if the
  // tag were ignored.
  for (Camera* camera : {&early, &late, &later}) camera->GetSceneObject().SetTag(Camera::MainCameraTag);
  early.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &late);

  early.SetEnabled(true);  // enabled after the others, but created first
  EXPECT_EQ(Camera::Main(), &early);
  // The component is still enabled here; its inactive object alone takes it out of the running.
  early.GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &late);
  late.GetSceneObject().SetTag("Untagged");
  EXPECT_EQ(Camera::Main(), &later);
  Object::Destroy(&later.GetSceneObject());
  // The result is expected straight after Destroy, with no frame run in between.
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AllCamerasAreTheLiveOnesByDepthThenEnableOrder) {
  Camera& a = MakeCamera("A");
  Camera& b = MakeCamera("B");
  Camera& c = MakeCamera("C");
  Camera& off = MakeCamera("Off");
  a.SetDepth(2);
  b.SetDepth(-1);
  c.SetDepth(2);
  off.SetEnabled(false);
  // Lower depths come first. A and C share depth 2, so they keep the order in which they were
  // enabled, and the disabled camera is left out.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));
  a.GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &c}));
}

TEST_F(CameraTest, ViewportRectPlacesScreenPointsInsideIt) {
  Platform::SetScreenSize({1000, 500});
  Camera& camera = MakeCamera();
  // The rectangle is in fractions of the screen: half of 1000 gives a left edge and a width of
  // 500, which makes the view square.
  camera.SetViewportRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(camera.PixelRect(), (Rect{500, 0, 500, 500}));
  EXPECT_EQ(camera.PixelSize(), Vector2(500, 500));
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
  // The view's centre now lies at the middle of the right half of the screen.
  const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 750, 1e-3f);
  EXPECT_NEAR(centre.y, 250, 1e-3f);
  EXPECT_LT(Distance(camera.ScreenToWorldPoint({750, 250, 10}), Vector3(0, 0, 0)), 1e-4f);

  camera.SetViewportRect({0.9f, 0.5f, 0.5f, 0.8f});  // clipped to the screen
  // Unclipped, the rectangle would run from 900 to 1400 across and from 250 to 650 up. Cut at 1000
  // and 500, it keeps 100 by 250 pixels.
  EXPECT_EQ(camera.PixelRect(), (Rect{900, 250, 100, 250}));
  camera.SetViewportRect({0.2f, 0.2f, 0, 0});
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f) << "an empty viewport must not divide by zero";
}

TEST_F(CameraTest, RenderGoesThroughTheInstalledBackend) {
  struct RecordingBackend : RenderBackend {
    std::vector<Camera*> Rendered;
    void RenderCamera(Camera& camera) override { Rendered.push_back(&camera); }
  };
  Camera& camera = MakeCamera();
  camera.Render();  // the null backend: nothing happens
  RecordingBackend backend;
  RenderBackend::SetCurrent(&backend);
  // Render is an explicit request, so a disabled camera is still drawn. The single recorded entry
  // also shows that the call made before the backend was installed did not reach it.
  camera.SetEnabled(false);
  camera.Render();
  // The backend is a local variable, so it must be uninstalled before the function returns, or the
  // current backend would dangle.
  RenderBackend::SetCurrent(nullptr);
  EXPECT_EQ(backend.Rendered, (std::vector<Camera*>{&camera}));
}

TEST_F(CameraTest, DefaultsDrawEverythingOverTheSkyToTheScreen) {
  const Camera& camera = MakeCamera();
  EXPECT_EQ(camera.ClearFlags(), CameraClearFlags::Sky);
  EXPECT_EQ(camera.CullingMask(), LayerMask::Everything());
  EXPECT_EQ(camera.ViewportRect(), (Rect{0, 0, 1, 1}));
  EXPECT_EQ(camera.TargetTexture(), nullptr);
  EXPECT_EQ(camera.PixelSize(), Vector2(Platform::ScreenSize()));
}

TEST_F(CameraTest, TargetTextureSetsThePixelSizeUntilItIsDestroyed) {
  Camera& camera = MakeCamera();
  auto& texture = AssetStore::Create<RenderTexture>(RenderTextureDescriptor{.Width = 64, .Height = 32});
  camera.SetTargetTexture(&texture);
  EXPECT_EQ(camera.TargetTexture(), &texture);
  EXPECT_EQ(camera.PixelSize(), Vector2(64, 32));
  EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
  // Destroyed at once rather than later, so the next lines can check that the camera reports no
  // target and falls back to the screen's size.
  Object::DestroyImmediately(&texture);
  EXPECT_EQ(camera.TargetTexture(), nullptr);
  EXPECT_EQ(camera.PixelSize(), Vector2(Platform::ScreenSize()));
}

}  // namespace
