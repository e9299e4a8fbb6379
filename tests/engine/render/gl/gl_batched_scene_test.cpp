// The batched scene pass against the pass as it drew before batching: the same scene, the same
// frame, drawn by both, must give the same pixels, with far fewer draw calls.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/render/gl/gl_draw_calls.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture_2d.h"
#include "tests/engine/render/gl/gl_render_fixture.h"
#include "tests/engine/render/gl/reference_scene_pass.h"

using namespace Engine;

namespace {

/// A lit field of opaque meshes (some mirrored, some unlit, some textured), rows of overlapping
/// transparent and additive quads, particle systems of two materials in two blend modes, and a
/// line, under fog, seen by a perspective camera over the sky.
class GlBatchedSceneTest : public TestSupport::GlRenderFixture {
 public:
  // Builds what every test shares: sky, fog, sun and camera. The tests then add only the renderers
  // they compare.
  void SetUp() override {
    GlRenderFixture::SetUp();
    // A skip in the base class returns only from the base's own SetUp, so this one has to stop by
    // itself before it builds a scene.
    if (IsSkipped()) return;
    // A fixed seed gives the same random numbers in every run, so a difference in pixels can be
    // reproduced.
    Random::Seed(11);
    auto& sky = AssetStore::Create<Material>("Sky", "Sky/Gradient");
    sky.SetColor("_TopColor", {0.1f, 0.3f, 0.8f, 1});
    sky.SetColor("_HorizonColor", {0.9f, 0.7f, 0.5f, 1});
    RenderSettings::SetSkyMaterial(&sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDensity(0.02f);
    SceneObject& sun = TestScene().CreateObject("Sun");
    sun.GetTransform().SetRotation(Euler({40, 30, 0}));
    RenderSettings::SetSun(&sun.AddComponent<Light>());
    View = &MakeCamera({0, 2, -9}, {10, 0, 0});
  }

  // Each call creates a separate material, even for equal colours. Callers that want renderers to
  // share one must keep the reference.
  Material& MakeMaterial(Color color, const char* shader = "Standard") {
    auto& material = AssetStore::Create<Material>("Surface", shader);
    material.SetColor(Material::BaseColor, color);
    return material;
  }

  // Alternate texels have alpha 1 and 0.3, so the texture affects blending as well as colour. Each
  // call makes a new texture.
  Texture2D& Checker() {
    auto& texture = AssetStore::Create<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, (x + y) % 2 == 0 ? Color::White() : Color{1, 1, 1, 0.3f});
    }
    texture.Apply();
    return texture;
  }

  MeshRenderer& AddMesh(BuiltinMesh mesh, Material& material, Vector3 position, Vector3 scale = Vector3(1)) {
    SceneObject& object = TestScene().CreateObject("Mesh");
    object.GetTransform().SetPosition(position);
    // Turning by position gives varied angles without using random numbers: x = -3.9 and y = -1.5
    // give -78 and -52.5 degrees.
    object.GetTransform().SetRotation(Euler({position.x * 20, position.y * 35, 0}));
    object.GetTransform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(&material);
    return renderer;
  }

  void AddOpaqueField() {
    Material& grey = MakeMaterial({0.7f, 0.7f, 0.7f, 1});
    Material& unlit = MakeMaterial({0.2f, 0.6f, 0.3f, 1}, "Unlit");
    Material& textured = MakeMaterial({0.9f, 0.5f, 0.4f, 1});
    textured.SetTexture(Material::MainTexture, &Checker());
    const BuiltinMesh meshes[] = {BuiltinMesh::Cube, BuiltinMesh::Sphere, BuiltinMesh::Cylinder, BuiltinMesh::Capsule};
    // Eight columns and six rows: the first mesh is at (-3.9, -1.5) and the last at (3.8, 3).
    for (int i = 0; i < 48; ++i) {
      // Material, mesh and mirroring repeat every 3, 4 and 5 meshes. These periods share no
      // factor, so neighbours differ and the combinations mix. The negative x scale on every fifth
      // mesh reverses its winding, which a batch must not lose.
      Material& material = i % 3 == 0 ? grey : i % 3 == 1 ? unlit : textured;
      const Vector3 position{static_cast<float>(i % 8) * 1.1f - 3.9f, static_cast<float>(i / 8) * 0.9f - 1.5f, 2};
      MeshRenderer& renderer =
          AddMesh(meshes[i % 4], material, position, Vector3(i % 5 == 0 ? -0.8f : 0.8f, 0.8f, 0.8f));
      // Emission is set per renderer, not on the shared material, from 0 to 0.15 in red. The limit
      // on draw calls leaves no room for one call per property block.
      MaterialPropertyBlock block;
      block.SetColor(Material::EmissionColor, {0.05f * static_cast<float>(i % 4), 0, 0, 1});
      renderer.SetPropertyBlock(block);
    }
  }

  /// Quads of one mesh and texture whose colours differ, overlapping front to back.
  void AddBlendedQuads(float blend, float z) {
    // Made once, outside the loop, so that all six quads share it; a texture per quad would keep
    // them from being gathered by texture.
    Texture2D& texture = Checker();
    for (int i = 0; i < 6; ++i) {
      Material& material =
          MakeMaterial({1, 0.2f * static_cast<float>(i), 0.9f - 0.1f * static_cast<float>(i), 0.5f}, "Unlit");
      // Blend 0 gives the transparent quads and 1 the additive ones.
      material.Properties().SetFloat(Material::Surface, 1);
      material.Properties().SetFloat(Material::Blend, blend);
      material.SetTexture(Material::MainTexture, &texture);
      // Quads 1.5 wide are placed 0.5 apart, so neighbours overlap. Each is 0.2 closer to the
      // camera than the one before, so a change in drawing order would show in the blended
      // colours.
      AddMesh(BuiltinMesh::Quad, material, {static_cast<float>(i) * 0.5f - 1.5f, 1, z - 0.2f * static_cast<float>(i)},
              Vector3(1.5f));
    }
  }

  void AddParticles(Material& material, ParticleBlendMode blend, Vector3 position, int order) {
    SceneObject& object = TestScene().CreateObject("Particles");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Euler({-90, 0, 0}));
    auto& system = object.AddComponent<ParticleSystem>();
    system.Main().StartSize = MinMaxFloat::Between(0.3f, 0.8f);
    system.Main().StartColor = MinMaxColor::Between({1, 0.5f, 0.2f, 0.8f}, {0.3f, 0.3f, 1, 0.4f});
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    renderer.SetSharedMaterial(&material);
    renderer.SetBlendMode(blend);
    renderer.SetSortingOrder(order);
    // Emission comes after the settings, so the 40 particles start with the sizes and colours
    // chosen above.
    system.Emit(40);
  }

  void AddParticleField() {
    Material& soft = MakeMaterial({1, 1, 1, 1}, "Unlit");
    soft.SetTexture(Material::MainTexture, &Checker());
    Material& plain = MakeMaterial({1, 0.9f, 0.8f, 1}, "Unlit");
    // Material, blend mode and sorting order change every 2, 3 and 4 systems, so systems that
    // could share a draw call are interleaved with others that cannot. System 0 is textured,
    // additive and of order 1; system 3 is plain, additive and of order 0.
    for (int i = 0; i < 8; ++i) {
      const Vector3 position{static_cast<float>(i) - 3.5f, -0.5f, static_cast<float>(i % 3)};
      AddParticles(i % 2 == 0 ? soft : plain, i % 3 == 0 ? ParticleBlendMode::Additive : ParticleBlendMode::Alpha,
                   position, i % 4 == 0 ? 1 : 0);
    }
  }

  void AddLine() {
    auto& line = TestScene().CreateObject("Line").AddComponent<LineRenderer>();
    const Vector3 points[] = {{-3, -1.5f, 0}, {0, 0, 1}, {3, -1, 0}};
    line.SetPositions(points);
    line.SetStartColor({0, 1, 1, 0.7f});
    line.SetEndColor({1, 0, 1, 0.7f});
  }

  /// The frame's pixels through the render system, then the same frame by the reference pass,
  /// with the draw calls each made.
  struct Pictures {
    std::vector<std::uint8_t> Batched, Reference;
    int BatchedDrawCalls = 0, ReferenceDrawCalls = 0;
  };
  // Draws the scene twice without running a frame in between, so particles and camera are the same
  // in both pictures. The batched frame comes first because it goes through the normal frame loop,
  // which the reference pass bypasses.
  Pictures DrawBoth() {
    Pictures pictures;
    pictures.Batched = DrawFrame();
    pictures.BatchedDrawCalls = Renderer().LastFrameStatistics().DrawCalls;
    // Starts the count afresh, so that it covers the reference pass alone.
    GlDrawCalls::ResetCount();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen().x, Screen().y);
    // Depth must be cleared along with colour, or the surfaces of the first picture would hide
    // those of the second.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!Reference) Reference = std::make_unique<TestSupport::ReferenceScenePass>();
    Reference->Draw(*View);
    pictures.ReferenceDrawCalls = GlDrawCalls::Count();
    pictures.Reference = GlReadPixels(Screen());
    return pictures;
  }

  /// How many of the pictures' colour channels differ.
  static int DifferingChannels(const Pictures& pictures) {
    int differing = 0;
    // Each comparison adds 0 or 1. Both pictures are read at the screen's size, so one index
    // serves both.
    for (std::size_t i = 0; i < pictures.Batched.size(); ++i) differing += pictures.Batched[i] != pictures.Reference[i];
    return differing;
  }

  // Kept because the reference pass is handed its camera directly.
  Camera* View = nullptr;
  // Made on first use, once the context exists.
  std::unique_ptr<TestSupport::ReferenceScenePass> Reference;
};

TEST_F(GlBatchedSceneTest, OpaqueMeshesGatheredByMeshLookTheSame) {
  AddOpaqueField();
  const Pictures pictures = DrawBoth();
  EXPECT_EQ(DifferingChannels(pictures), 0);
  // The sky, then one call per mesh, winding and texture, however many copies there are.
  EXPECT_LE(pictures.BatchedDrawCalls, 1 + 4 * 2 * 3);
  // The reference makes 49 calls, one for the sky and one for each mesh, against at most 25 for
  // the batched pass.
  EXPECT_EQ(pictures.ReferenceDrawCalls, 1 + 48);
}

TEST_F(GlBatchedSceneTest, OverlappingTransparentAndAdditiveQuadsKeepTheirOrder) {
  // The transparent quads stand at z = 4 to 3 and the additive ones at 6 to 5, so by position the
  // groups do not interleave. Each can be drawn back to front in a single call.
  AddBlendedQuads(0, 4);
  AddBlendedQuads(1, 6);
  const Pictures pictures = DrawBoth();
  EXPECT_EQ(DifferingChannels(pictures), 0);
  EXPECT_EQ(pictures.BatchedDrawCalls, 3);  // sky, transparent quads, additive quads
}

TEST_F(GlBatchedSceneTest, ParticlesOfTwoMaterialsAndALineLookTheSame) {
  AddParticleField();
  AddLine();
  const Pictures pictures = DrawBoth();
  EXPECT_EQ(DifferingChannels(pictures), 0);
  // Only a saving is required here, not a number: the mixed materials, blend modes and sorting
  // orders limit what can be joined.
  EXPECT_LT(pictures.BatchedDrawCalls, pictures.ReferenceDrawCalls);
}

TEST_F(GlBatchedSceneTest, AWholeSceneLooksTheSameWithLessThanHalfTheDrawCalls) {
  AddOpaqueField();
  AddBlendedQuads(0, 4);
  AddBlendedQuads(1, 6);
  AddParticleField();
  AddLine();
  Frames(5);  // the particles move on
  const Pictures pictures = DrawBoth();
  EXPECT_EQ(DifferingChannels(pictures), 0);
  // Doubling the batched count avoids the rounding that halving an odd reference count would
  // bring.
  EXPECT_LT(pictures.BatchedDrawCalls * 2, pictures.ReferenceDrawCalls);
}

}  // namespace
