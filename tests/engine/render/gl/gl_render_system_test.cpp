/*
 * Renders a small scene through the GL renderer into a hidden 96 x 64 window and judges the pixels
 * read back, mostly against values worked out on the CPU. SetUp builds the shared scene, and the
 * tests then change render settings, materials or camera state before drawing. World points are
 * projected with the camera under test, so probes follow the camera instead of relying on fixed
 * pixel positions. Where exact colours matter, surfaces are switched to the Unlit shader and the
 * background is often made solid. The last test stands apart and checks how the renderer registers
 * itself as the current backend.
 */
#include "engine/render/gl/gl_render_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "engine/assets/asset_store.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera_render_settings.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_processing_settings.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/texture_2d.h"
#include "tests/engine/render/gl/gl_render_fixture.h"

using namespace Engine;
using TestSupport::Brightness;

namespace {

// Compares red, green and blue separately and ignores alpha. One step of an 8-bit channel is about
// 0.004, so a tolerance of 0.01 forgives two steps of rounding while 0.03 leaves room for
// interpolation and shading differences.
bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// A lit cube in front of the camera, a far sphere in the fog, and a gradient sky.
class GlSceneTest : public TestSupport::GlRenderFixture {
 public:
  // Differs clearly from the green sphere, the grey cube and the sky colours, so a pixel near it
  // can be put down to fog.
  static constexpr Color FogColor{0.6f, 0.2f, 0.5f, 1};

  void SetUp() override {
    GlRenderFixture::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function alone. Without this check the scene
    // would still be built although no renderer exists. The test body does not run after a skip,
    // so the null pointers below are not followed.
    if (IsSkipped()) return;
    auto& sky = AssetStore::Create<Material>("Test Sky", "Sky/Gradient");
    sky.SetColor("_TopColor", {0.1f, 0.3f, 0.8f, 1});
    sky.SetColor("_HorizonColor", {0.9f, 0.7f, 0.5f, 1});
    sky.SetColor("_GroundColor", {0.2f, 0.2f, 0.2f, 1});
    RenderSettings::SetSkyMaterial(&sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(FogColor);
    RenderSettings::SetFogDensity(0.03f);
    // Walks over pointers to the three static setters. With the same grey for sky, equator and
    // ground, the ambient light does not depend on which way a surface faces, so the shaded face
    // has a predictable colour.
    for (auto set : {&RenderSettings::SetAmbientSkyColor, &RenderSettings::SetAmbientEquatorColor,
                     &RenderSettings::SetAmbientGroundColor}) {
      set({0.1f, 0.1f, 0.1f, 1});
    }

    SceneObject& sunObject = TestScene().CreateObject("Sun");
    sunObject.GetTransform().SetRotation(Euler({20, 90, 0}));  // shining right and a little down
    RenderSettings::SetSun(&sunObject.AddComponent<Light>());

    // The 45 degree turn shows two side faces to the camera, one towards the sun and one away from
    // it, so a single image holds both a lit and a shaded sample.
    Cube = &AddMesh(BuiltinMesh::Cube, {0, 0, 0}, {0, 45, 0}, 1, {0.8f, 0.8f, 0.8f, 1});
    // Lies 65 units ahead of the camera and well off to the side, deep in the fog and clear of the
    // pixels where the cube is probed.
    FarSphere = &AddMesh(BuiltinMesh::Sphere, {25, 8, 60}, {0, 0, 0}, 15, Color::Green());
    View = &MakeCamera({0, 0.5f, -5});
  }

  // Every call creates its own material, so a test that edits one mesh's shared material leaves
  // the other meshes alone. The rotation is in degrees.
  MeshRenderer& AddMesh(BuiltinMesh mesh, Vector3 position, Vector3 euler, float scale, Color color) {
    SceneObject& object = TestScene().CreateObject("Mesh");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Euler(euler));
    object.GetTransform().SetLocalScale(Vector3(scale));
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    // No shader is named here, unlike for the sky, so the surface starts with the default one,
    // which the first test expects to react to the sun.
    auto& material = AssetStore::Create<Material>("Surface");
    material.SetColor(Material::BaseColor, color);
    renderer.SetSharedMaterial(&material);
    return renderer;
  }

  // Truncation turns a continuous screen position into the index of the pixel holding it, so 48.7
  // becomes 48. The point must lie on the screen: an x past the right edge would address the next
  // row of the image instead of failing.
  Vector2Int ScreenPixel(Vector3 world) const {
    const Vector3 screen = View->WorldToScreenPoint(world);
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  }

  Color PixelAt(const std::vector<std::uint8_t>& image, Vector3 world) const {
    const Vector2Int p = ScreenPixel(world);
    return Pixel(image, p.x, p.y);
  }

  MeshRenderer* Cube = nullptr;
  MeshRenderer* FarSphere = nullptr;
  Camera* View = nullptr;
};

TEST_F(GlSceneTest, DrawsTheSkyTheLitCubeAndTheFog) {
  const std::vector<std::uint8_t> image = DrawFrame();
  // 96 x 64 pixels of four bytes make 24576. The assertion stops the test before the loops below
  // index an image of another size.
  ASSERT_EQ(image.size(), static_cast<std::size_t>(Screen().x * Screen().y * 4));

  std::set<std::tuple<int, int, int>> colours;
  // Steps over whole pixels and leaves out the alpha byte. The set keeps distinct colours, so a
  // blank or flatly cleared image fails here with a plain message before the finer checks.
  for (std::size_t i = 0; i < image.size(); i += 4) colours.insert({image[i], image[i + 1], image[i + 2]});
  EXPECT_GT(colours.size(), 10u) << "the image is (nearly) uniform";

  // The sky, where nothing stands in front of it, is the gradient seen along each pixel's ray.
  const SkyGradient sky = SkyGradient::FromMaterial(RenderSettings::SkyMaterial());
  // Two samples lie near the top edge. The third is in row 30 of 64, just below the middle, so its
  // ray from the level camera points slightly down and tests the gradient around the horizon.
  for (const Vector2Int& p :
       {Vector2Int{5, Screen().y - 3}, Vector2Int{Screen().x / 2, Screen().y - 2}, Vector2Int{4, 30}}) {
    // Rasterisation shades a pixel at its centre, hence the half-pixel offset. A ray through the
    // pixel's corner would evaluate the gradient in a slightly different direction.
    const Ray ray = View->ScreenPointToRay({p.x + 0.5f, p.y + 0.5f, 0});
    EXPECT_TRUE(Near(Pixel(image, p.x, p.y), sky.Evaluate(ray.Direction), 0.03f))
        << "sky at " << p.x << "," << p.y << ": " << Pixel(image, p.x, p.y).ToHex() << " vs "
        << sky.Evaluate(ray.Direction).ToHex();
  }

  // Of the cube's two faces towards the camera, the one the sun shines on is brighter.
  const Transform& cube = Cube->GetTransform();
  // The light travels along its forward axis, so the direction towards the sun is the negative of
  // it.
  const Vector3 towardsSun = -RenderSettings::Sun()->GetTransform().Forward();
  // These are the cube's local -z and +x faces. Turned by 45 degrees they point to about (-0.71,
  // 0, -0.71) and (0.71, 0, -0.71), both partly towards the camera at negative z.
  const Vector3 litNormal = Rotate(cube.Rotation(), {0, 0, -1}), shadedNormal = Rotate(cube.Rotation(), {1, 0, 0});
  // Checks the setup rather than the renderer. The dot products come to about 0.66 and -0.66, and
  // if someone turns the sun or the cube, these assertions fail before the brightness comparison
  // can mislead.
  ASSERT_GT(glm::dot(litNormal, towardsSun), 0.5f);
  ASSERT_LT(glm::dot(shadedNormal, towardsSun), 0.0f);
  // The cube has edges of length 1, so half a unit along a normal reaches the middle of that face,
  // away from edges where neighbouring colours could mix.
  const Color lit = PixelAt(image, cube.Position() + litNormal * 0.5f);
  const Color shaded = PixelAt(image, cube.Position() + shadedNormal * 0.5f);
  EXPECT_GT(Brightness(lit), Brightness(shaded) + 0.3f) << lit.ToHex() << " vs " << shaded.ToHex();
  // The shaded face gets only the ambient light: 0.8 * 0.1, barely fogged at this distance.
  EXPECT_TRUE(Near(shaded, {0.09f, 0.085f, 0.09f, 1}, 0.03f)) << shaded.ToHex();

  // The far green sphere has all but vanished into the fog colour.
  EXPECT_TRUE(Near(PixelAt(image, FarSphere->GetTransform().Position()), FogColor, 0.03f))
      << PixelAt(image, FarSphere->GetTransform().Position()).ToHex();
}

TEST_F(GlSceneTest, WithoutFogTheFarSphereKeepsItsColour) {
  RenderSettings::SetFog(false);
  // Unlit removes the sun and ambient terms, so the base colour should arrive unchanged and can be
  // held to a tight tolerance.
  FarSphere->SharedMaterial()->SetShader("Unlit");
  const Color far = PixelAt(DrawFrame(), FarSphere->GetTransform().Position());
  EXPECT_TRUE(Near(far, Color::Green(), 0.01f)) << far.ToHex();
}

// Reads a top corner, where the sky would otherwise show. Fog stays enabled from SetUp, so pure
// red also means that the cleared background is not tinted by it.
TEST_F(GlSceneTest, ClearFlagsChooseSkyOrSolidColour) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  View->SetClearColor({1, 0, 0, 1});
  const Color corner = Pixel(DrawFrame(), 2, Screen().y - 2);
  EXPECT_TRUE(Near(corner, Color::Red(), 0.01f)) << corner.ToHex();
}

TEST_F(GlSceneTest, CullingMaskLeavesOutOtherLayers) {
  Cube->GetSceneObject().SetLayer(5);
  // The mask holds layer 0 alone, which excludes the cube on layer 5. Both images come from the
  // same camera and scene, so the mask is the one difference between them.
  View->SetCullingMask(LayerMask::FromLayers({0}));
  const std::vector<std::uint8_t> without = DrawFrame();
  View->SetCullingMask(LayerMask::Everything());
  const std::vector<std::uint8_t> with = DrawFrame();
  const Vector3 face = Cube->GetTransform().Position() + Rotate(Cube->GetTransform().Rotation(), {0, 0, -0.5f});
  const SkyGradient sky = SkyGradient::FromMaterial(RenderSettings::SkyMaterial());
  const Vector2Int p = ScreenPixel(face);
  // With the cube left out, its pixel must show the sky gradient rather than some leftover colour.
  // The pixel index is moved to the pixel's centre before the ray is made, as in the sky test
  // above.
  EXPECT_TRUE(Near(Pixel(without, p.x, p.y),
                   sky.Evaluate(View->ScreenPointToRay({p.x + 0.5f, p.y + 0.5f, 0}).Direction), 0.03f));
  // Guards against a probe that misses the cube: if the face did not cover this pixel, the check
  // above would pass for the wrong reason.
  EXPECT_FALSE(Near(Pixel(with, p.x, p.y), Pixel(without, p.x, p.y), 0.05f));
}

TEST_F(GlSceneTest, TransparentAndAdditiveSurfacesBlendOverWhatIsBehind) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  View->SetClearColor({0, 0, 0.5f, 1});
  RenderSettings::SetFog(false);
  Cube->GetSceneObject().SetActive(false);
  // The quad sits at the camera's height, so it covers the middle of the screen. The cube is
  // inactive because it would otherwise stand in the same place.
  MeshRenderer& glass = AddMesh(BuiltinMesh::Quad, {0, 0.5f, 0}, {0, 0, 0}, 2, {1, 0, 0, 0.5f});
  glass.SharedMaterial()->SetShader("Unlit");
  glass.SharedMaterial()->SetFloat(Material::Surface, 1);
  const Color blended = PixelAt(DrawFrame(), {0, 0.5f, 0});
  // Alpha 0.5 mixes the two halves: red is 1 * 0.5 + 0 * 0.5 = 0.5 and blue is 0 * 0.5 + 0.5 * 0.5
  // = 0.25.
  EXPECT_TRUE(Near(blended, {0.5f, 0, 0.25f, 1}, 0.02f)) << blended.ToHex();

  glass.SharedMaterial()->SetFloat(Material::Blend, 1);
  const Color added = PixelAt(DrawFrame(), {0, 0.5f, 0});
  // In additive mode the source is still scaled by its alpha, giving red 0.5, but the background
  // is kept whole, so blue stays at 0.5 instead of dropping to 0.25.
  EXPECT_TRUE(Near(added, {0.5f, 0, 0.5f, 1}, 0.02f)) << added.ToHex();
}

TEST_F(GlSceneTest, PropertyBlockOverridesTheSharedMaterial) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  RenderSettings::SetFog(false);
  Cube->SharedMaterial()->SetShader("Unlit");
  MaterialPropertyBlock block;
  // The shared material keeps its light grey, so a blue face can come from the block alone.
  block.SetColor(Material::BaseColor, Color::Blue());
  Cube->SetPropertyBlock(block);
  const Color face =
      PixelAt(DrawFrame(), Cube->GetTransform().Position() + Rotate(Cube->GetTransform().Rotation(), {0, 0, -0.5f}));
  EXPECT_TRUE(Near(face, Color::Blue(), 0.01f)) << face.ToHex();
}

TEST_F(GlSceneTest, MainTextureMultipliesTheSurfaceColour) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  RenderSettings::SetFog(false);
  Cube->GetSceneObject().SetActive(false);
  auto& texture = AssetStore::Create<Texture2D>(2, 1);
  texture.SetPixel(0, 0, Color::Red());
  texture.SetPixel(1, 0, Color::White());
  // Point filtering keeps the two texels apart. Interpolation would blend red into white across
  // the quad and spoil the exact colours.
  texture.SetFilterMode(TextureFilterMode::Point);
  texture.Apply();
  // Scaled to 2, the quad spans x from -1 to 1. The probes at -0.5 and 0.5 therefore fall in the
  // middle of the left and right texel.
  MeshRenderer& quad = AddMesh(BuiltinMesh::Quad, {0, 0.5f, 0}, {0, 0, 0}, 2, {0, 1, 1, 1});
  quad.SharedMaterial()->SetShader("Unlit");
  quad.SharedMaterial()->SetTexture(Material::MainTexture, &texture);
  const std::vector<std::uint8_t> image = DrawFrame();
  EXPECT_TRUE(Near(PixelAt(image, {-0.5f, 0.5f, 0}), Color::Black(), 0.01f));  // red x cyan
  EXPECT_TRUE(Near(PixelAt(image, {0.5f, 0.5f, 0}), Color::Cyan(), 0.01f));
}

// Post-processing depends on two switches, the profile's Enabled and the camera's own setting. The
// test flips the camera's switch under an enabled profile, then removes the profile while the
// camera's switch is still on.
TEST_F(GlSceneTest, PostProcessingSwitchChangesTheImage) {
  PostProcessingProfile profile;
  profile.Enabled = true;
  profile.Bloom = true;
  profile.BloomThreshold = 0.5f;
  profile.Vignette = true;
  profile.VignetteIntensity = 0.8f;
  PostProcessingSettings::SetProfile(profile);
  auto& settings = View->GetSceneObject().AddComponent<CameraRenderSettings>();
  settings.SetRenderPostProcessing(false);
  const std::vector<std::uint8_t> plain = DrawFrame();
  settings.SetRenderPostProcessing(true);
  const std::vector<std::uint8_t> processed = DrawFrame();

  EXPECT_NE(plain, processed);
  // The vignette darkens the corners more than the centre.
  const Color plainCorner = Pixel(plain, 1, Screen().y - 2), processedCorner = Pixel(processed, 1, Screen().y - 2);
  EXPECT_LT(Brightness(processedCorner), Brightness(plainCorner) - 0.1f);

  // With the profile off, the switch alone changes nothing.
  PostProcessingSettings::Reset();
  // Compares the whole image byte for byte, so even a pass that merely copies the picture with a
  // rounding difference would fail.
  EXPECT_EQ(DrawFrame(), plain);
}

TEST_F(GlSceneTest, BloomSpreadsTheLightOfBrightSurfacesAndToneMappingCompressesIt) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  View->SetClearColor(Color::Black());
  RenderSettings::SetFog(false);
  Cube->GetSceneObject().SetActive(false);
  FarSphere->GetSceneObject().SetActive(false);
  // A black base colour with a strong emission makes the emission the lamp's whole light. The
  // other meshes are off and the background is black, so light beside the lamp must have been
  // spread there.
  MeshRenderer& lamp = AddMesh(BuiltinMesh::Sphere, {0, 0.5f, 0}, {0, 0, 0}, 0.6f, Color::Black());
  lamp.SharedMaterial()->SetShader("Unlit");
  lamp.SharedMaterial()->SetColor(Material::EmissionColor, {4, 4, 4, 1});
  // Left at its default setting; the bloom check below relies on that default letting the camera
  // use the profile.
  View->GetSceneObject().AddComponent<CameraRenderSettings>();

  const Vector2Int centre = ScreenPixel({0, 0.5f, 0});
  const Vector2Int beside{centre.x + 8, centre.y};  // a little outside the sphere's edge
  PostProcessingProfile profile;
  profile.Enabled = true;
  profile.Mapping = ToneMapping::None;
  PostProcessingSettings::SetProfile(profile);
  const std::vector<std::uint8_t> plain = DrawFrame();
  // Gives the bloom check its meaning: the neighbouring pixel has to be black beforehand, or its
  // later brightness could be the sphere itself.
  ASSERT_TRUE(Near(Pixel(plain, beside.x, beside.y), Color::Black(), 0.01f)) << "the sphere is bigger than expected";

  profile.Bloom = true;
  // The lamp's emission of 4 is well above this threshold, so it feeds the bloom, while the black
  // background adds nothing.
  profile.BloomThreshold = 1;
  profile.BloomIntensity = 1;
  PostProcessingSettings::SetProfile(profile);
  const std::vector<std::uint8_t> bloomed = DrawFrame();
  EXPECT_GT(Brightness(Pixel(bloomed, beside.x, beside.y)), 0.1f);

  // Tone mapping brings an HDR value of 0.25 * exposure 4 = 1 below full white, keeping the order.
  lamp.SharedMaterial()->SetColor(Material::EmissionColor, {0.25f, 0.25f, 0.25f, 1});
  // Bloom goes off so that the centre pixel depends on exposure and the tone curve alone.
  profile.Bloom = false;
  profile.Exposure = 4;
  for (const ToneMapping mapping : {ToneMapping::Neutral, ToneMapping::Aces}) {
    profile.Mapping = mapping;
    PostProcessingSettings::SetProfile(profile);
    // Without a curve the value would be 1 and break the upper bound; without exposure a plain
    // 0.25 would break the lower one. The wide range suits both curves without fixing their exact
    // shapes.
    const float mapped = Pixel(DrawFrame(), centre.x, centre.y).r;
    EXPECT_GT(mapped, 0.4f) << static_cast<int>(mapping);
    EXPECT_LT(mapped, 0.95f) << static_cast<int>(mapping);
  }
}

TEST_F(GlSceneTest, CameraRenderDrawsOnceEvenWhenDisabled) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  View->SetClearColor(Color::Yellow());
  View->SetEnabled(false);
  View->Render();
  // Reads the framebuffer directly. DrawFrame would run another frame first, in which the disabled
  // camera takes no part, and replace what Render has just drawn.
  const Color corner = Pixel(GlReadPixels(Screen()), 0, 0);
  EXPECT_TRUE(Near(corner, Color::Yellow(), 0.01f)) << corner.ToHex();
}

TEST_F(GlSceneTest, CamerasDrawByDepthIntoTheirViewports) {
  View->SetClearFlags(CameraClearFlags::SolidColor);
  View->SetClearColor(Color::Red());
  View->SetDepth(1);
  View->SetViewportRect({0, 0, 0.5f, 1});
  // Covers the full screen but has the lower depth, so it must draw first. In the opposite order
  // its blue would hide the red left half. The red camera was created first, so creation order
  // would give the wrong picture.
  Camera& under = MakeCamera({0, 0, -5});
  under.SetClearFlags(CameraClearFlags::SolidColor);
  under.SetClearColor(Color::Blue());
  under.SetDepth(0);
  const std::vector<std::uint8_t> image = DrawFrame();
  EXPECT_TRUE(Near(Pixel(image, 1, 1), Color::Red(), 0.01f));
  // The right half also shows that the later camera's clear stays within its own viewport.
  EXPECT_TRUE(Near(Pixel(image, Screen().x - 2, 1), Color::Blue(), 0.01f));

  // Where no camera draws, the screen is black.
  under.SetEnabled(false);
  // The previous frame left blue on the right, so black here requires the screen to be cleared
  // even where no viewport reaches.
  const std::vector<std::uint8_t> uncovered = DrawFrame();
  EXPECT_TRUE(Near(Pixel(uncovered, 1, 1), Color::Red(), 0.01f));
  EXPECT_TRUE(Near(Pixel(uncovered, Screen().x - 2, 1), Color::Black(), 0.01f));
}

TEST_F(GlSceneTest, CameraWithATargetTextureFillsItAndLeavesTheScreen) {
  auto& texture =
      AssetStore::Create<RenderTexture>(RenderTextureDescriptor{.Width = 32, .Height = 16, .DepthBits = 24});
  View->SetTargetTexture(&texture);
  View->SetClearFlags(CameraClearFlags::SolidColor);
  View->SetClearColor(Color::Yellow());
  Cube->SharedMaterial()->SetShader("Unlit");
  Cube->SharedMaterial()->SetColor(Material::BaseColor, Color::Red());
  RenderSettings::SetFog(false);
  // The camera's pixel size follows its target instead of the 96 x 64 screen, and the projection
  // used further down depends on that.
  EXPECT_EQ(View->PixelSize(), Vector2(32, 16));
  Camera& screen = MakeCamera({0, 0, -5});
  screen.SetClearFlags(CameraClearFlags::SolidColor);
  screen.SetClearColor(Color::Blue());
  // An empty mask draws no objects, so this camera should leave a plain blue screen on which any
  // spill from the other camera would stand out.
  screen.SetCullingMask({});
  const std::vector<std::uint8_t> image = DrawFrame();

  const std::vector<Color32> texels = texture.ReadTexels();
  ASSERT_EQ(texels.size(), 32u * 16u);
  EXPECT_EQ(texels[0], Color32::FromColor(Color::Yellow()));
  // Projected in the target's pixels, so the texel index uses a row length of 32 and not the
  // screen's 96.
  const Vector3 centre = View->WorldToScreenPoint(Cube->GetTransform().Position());
  EXPECT_EQ(texels.at(static_cast<std::size_t>(centre.y) * 32 + static_cast<std::size_t>(centre.x)),
            Color32::FromColor(Color::Red()));
  const std::vector<std::uint8_t> bytes = GlReadPixels(texture);
  ASSERT_EQ(bytes.size(), texels.size() * 4);
  // The two ways of reading the texture must agree in layout and row order as well as in colour.
  // The size assertion above keeps the comparison within both buffers.
  EXPECT_EQ(std::memcmp(bytes.data(), texels.data(), bytes.size()), 0);
  for (std::size_t i = 0; i < image.size(); i += 4) {
    ASSERT_EQ(Color::FromBytes(image[i], image[i + 1], image[i + 2]), Color::Blue()) << "pixel " << i / 4;
  }
}

// Needs no window or fixture, since it constructs the system without drawing. The inner scope ends
// the system's life, after which the null backend must be current again; the pointer form of
// dynamic_cast yields null for any other type.
TEST(GlRenderSystemBackendTest, InstallsItselfWhileItLives) {
  EXPECT_NE(dynamic_cast<NullRenderBackend*>(&RenderBackend::Current()), nullptr);
  {
    GlRenderSystem system;
    EXPECT_EQ(&RenderBackend::Current(), &system);
  }
  EXPECT_NE(dynamic_cast<NullRenderBackend*>(&RenderBackend::Current()), nullptr);
}

}  // namespace
