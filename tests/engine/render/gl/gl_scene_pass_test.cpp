/*
 * Checks how sprites, masks, tilemaps, lines and particles come out of the GL renderer, by drawing
 * them flat before an orthographic camera and probing single points. SetUp fixes the view at 6 x 4
 * units on a black background, so expected positions can be worked out by hand at 16 pixels per
 * unit. Helpers build sprites of known size and colour, and At turns a world point into a pixel of
 * the image. The mask expectations are kept in one table, used for both the screen and a render
 * texture.
 */
#include "engine/render/gl/gl_scene_pass.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/render/tilemap.h"
#include "tests/engine/render/gl/gl_render_fixture.h"

using namespace Engine;

namespace {

// Alpha is left out of the comparison. The default tolerance of 0.02 allows about five steps of an
// 8-bit channel.
bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// An orthographic camera looking along +z at the x/y plane over a black background: 6 x 4 units.
class GlSpriteTest : public TestSupport::GlRenderFixture {
 public:
  void SetUp() override {
    GlRenderFixture::SetUp();
    // The base SetUp may have skipped, and its return does not end this function.
    if (IsSkipped()) return;
    View = &MakeCamera({0, 0, -10});
    View->SetOrthographic(true);
    // The size is half the view's height, so the view is 4 units high and, at 96 x 64 pixels, 4 *
    // 96 / 64 = 6 units wide.
    View->SetOrthographicSize(2);
    View->SetClearFlags(CameraClearFlags::SolidColor);
    View->SetClearColor(Color::Black());
  }

  /// A 2 x 2 unit sprite of one colour; with `leftHalfOnly` its right half is transparent.
  Sprite& MakeSprite(Color color, bool leftHalfOnly = false) {
    auto& texture = AssetStore::Create<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
      // Columns 0 to 3 keep the colour and columns 4 to 7 become transparent, which puts the
      // border exactly at the sprite's centre.
      for (int x = 0; x < 8; ++x) texture.SetPixel(x, y, leftHalfOnly && x >= 4 ? Color::Clear() : color);
    }
    texture.Apply();
    // Eight texels at 4 per unit give 2 units a side. The pivot in the middle makes the sprite
    // reach one unit each way from its object's position.
    return *Sprite::Create(&texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 4);
  }

  SpriteRenderer& AddSprite(Sprite& sprite, Vector3 position, int layer = 0, int order = 0) {
    SceneObject& object = TestScene().CreateObject("Sprite");
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(&sprite);
    renderer.SetSortingLayerId(layer);
    renderer.SetSortingOrder(order);
    return renderer;
  }

  // Truncates to the pixel that holds the point: world (0.25, 0) lies 4 pixels right of the
  // centre, at pixel (52, 32). The image must come from the screen, since Pixel uses the screen's
  // width as row length.
  Color At(const std::vector<std::uint8_t>& image, Vector3 world) const {
    const Vector3 screen = View->WorldToScreenPoint(world);
    return Pixel(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  /// A yellow 2 x 2 square at the origin under a mask covering its left half.
  SpriteRenderer& AddMaskedSquare() {
    // The mask object keeps its default place at the origin, so the opaque half of its sprite
    // covers x from -1 to 0 and the square's other half lies outside it.
    SceneObject& maskObject = TestScene().CreateObject("Mask");
    maskObject.AddComponent<SpriteMask>().SetSprite(&MakeSprite(Color::White(), true));
    return AddSprite(MakeSprite(Color::Yellow()), {0, 0, 0});
  }

  Camera* View = nullptr;
};

/// What the masked square shows on the mask's side and on the other, by its interaction.
struct MaskCase {
  SpriteMaskInteraction Interaction;
  Color Left, Right;
};

// Built on first use and then shared, which also avoids depending on the order in which globals of
// different source files are initialised.
const std::vector<MaskCase>& MaskCases() {
  static const std::vector<MaskCase> cases{
      {SpriteMaskInteraction::None, Color::Yellow(), Color::Yellow()},
      {SpriteMaskInteraction::VisibleInsideMask, Color::Yellow(), Color::Black()},
      {SpriteMaskInteraction::VisibleOutsideMask, Color::Black(), Color::Yellow()},
  };
  return cases;
}

TEST_F(GlSpriteTest, OverlappingSpritesDrawBySortingLayerThenOrder) {
  struct Case {
    int RedLayer, RedOrder, BlueLayer, BlueOrder;
    Color OnTop;
  };
  // The first two rows differ in order within one layer. The last two set a higher layer against a
  // higher order, and the layer must win: red in layer 1 with order 0 covers blue in layer 0 with
  // order 5.
  const Case cases[] = {
      {0, 0, 0, 1, Color::Blue()},
      {0, 2, 0, 1, Color::Red()},
      {1, 0, 0, 5, Color::Red()},
      {0, 5, 1, 0, Color::Blue()},
  };
  // Both sprites lie at z = 0, so distance cannot decide which is on top. Red covers x from -1 to
  // 1 and blue from -0.5 to 1.5.
  SpriteRenderer& red = AddSprite(MakeSprite(Color::Red()), {0, 0, 0});
  SpriteRenderer& blue = AddSprite(MakeSprite(Color::Blue()), {0.5f, 0, 0});
  for (const Case& c : cases) {
    red.SetSortingLayerId(c.RedLayer);
    red.SetSortingOrder(c.RedOrder);
    blue.SetSortingLayerId(c.BlueLayer);
    blue.SetSortingOrder(c.BlueOrder);
    const std::vector<std::uint8_t> image = DrawFrame();
    // x = 0.25 is the middle of the overlap. The probes below it check the strips covered by one
    // sprite and a spot covered by neither, so a sprite that is missing altogether is noticed too.
    EXPECT_TRUE(Near(At(image, {0.25f, 0, 0}), c.OnTop))
        << c.RedLayer << "/" << c.RedOrder << " vs " << c.BlueLayer << "/" << c.BlueOrder;
    EXPECT_TRUE(Near(At(image, {-0.75f, 0, 0}), Color::Red()));
    EXPECT_TRUE(Near(At(image, {1.25f, 0, 0}), Color::Blue()));
    EXPECT_TRUE(Near(At(image, {2.5f, 1.5f, 0}), Color::Black()));
  }
}

TEST_F(GlSpriteTest, TintAndFlipApply) {
  SpriteRenderer& half = AddSprite(MakeSprite(Color::White(), true), {0, 0, 0});
  // Tinting multiplies, so white texels turn green while the transparent half still lets the black
  // background through.
  half.SetColor(Color::Green());
  std::vector<std::uint8_t> image = DrawFrame();
  EXPECT_TRUE(Near(At(image, {-0.5f, 0, 0}), Color::Green()));
  EXPECT_TRUE(Near(At(image, {0.5f, 0, 0}), Color::Black()));
  // The flip mirrors about the central pivot, so the coloured half changes sides while the sprite
  // covers the same square.
  half.SetFlipX(true);
  image = DrawFrame();
  EXPECT_TRUE(Near(At(image, {-0.5f, 0, 0}), Color::Black()));
  EXPECT_TRUE(Near(At(image, {0.5f, 0, 0}), Color::Green()));
}

TEST_F(GlSpriteTest, MasksCutSpritesByTheirInteraction) {
  SpriteRenderer& masked = AddMaskedSquare();
  for (const MaskCase& c : MaskCases()) {
    // The same objects are drawn again for each case, so the change has to take effect in the next
    // frame without stencil contents from the last one showing through.
    masked.SetMaskInteraction(c.Interaction);
    const std::vector<std::uint8_t> image = DrawFrame();
    EXPECT_TRUE(Near(At(image, {-0.5f, 0, 0}), c.Left)) << static_cast<int>(c.Interaction);
    EXPECT_TRUE(Near(At(image, {0.5f, 0, 0}), c.Right)) << static_cast<int>(c.Interaction);
  }
}

TEST_F(GlSpriteTest, MasksCutInACameraDrawingIntoARenderTexture) {
  // 24 depth bits come with the stencil buffer the masks draw into.
  constexpr Vector2Int size{48, 32};
  auto& texture =
      AssetStore::Create<RenderTexture>(RenderTextureDescriptor{.Width = size.x, .Height = size.y, .DepthBits = 24});
  View->SetTargetTexture(&texture);
  SpriteRenderer& masked = AddMaskedSquare();
  // Does the work of At for the texture, whose rows are 48 texels long. World (-0.5, 0) maps to
  // column 20 of row 16.
  const auto texelAt = [&](const std::vector<Color32>& texels, Vector3 world) {
    const Vector3 point = View->WorldToScreenPoint(world);
    const auto row = static_cast<std::size_t>(point.y);
    const auto column = static_cast<std::size_t>(point.x);
    return texels.at(row * static_cast<std::size_t>(size.x) + column).ToColor();
  };
  for (const MaskCase& c : MaskCases()) {
    masked.SetMaskInteraction(c.Interaction);
    // Runs the frame without reading the screen back, because this camera's picture goes to the
    // texture.
    Frames(1);
    const std::vector<Color32> texels = texture.ReadTexels();
    EXPECT_TRUE(Near(texelAt(texels, {-0.5f, 0, 0}), c.Left)) << static_cast<int>(c.Interaction);
    EXPECT_TRUE(Near(texelAt(texels, {0.5f, 0, 0}), c.Right)) << static_cast<int>(c.Interaction);
  }
}

TEST_F(GlSpriteTest, TilemapDrawsEachCellsSprite) {
  auto& red = AssetStore::Create<Tile>("Red", &MakeSprite(Color::Red()));
  auto& green = AssetStore::Create<Tile>("Green", &MakeSprite(Color::Green()));
  auto& tilemap = TestScene().CreateObject("Tilemap").AddComponent<Tilemap>();
  tilemap.SetTile({0, 0, 0}, &red);
  tilemap.SetTile({1, 0, 0}, &green);
  // Negative coordinates count cells left of and below the origin: cell (-2, -1) spans x from -2
  // to -1 and y from -1 to 0, with its centre at (-1.5, -0.5).
  tilemap.SetTile({-2, -1, 0}, &green);
  const std::vector<std::uint8_t> image = DrawFrame();
  EXPECT_TRUE(Near(At(image, {0.5f, 0.5f, 0}), Color::Red()));
  EXPECT_TRUE(Near(At(image, {1.5f, 0.5f, 0}), Color::Green()));
  EXPECT_TRUE(Near(At(image, {-1.5f, -0.5f, 0}), Color::Green()));
  // This is the centre of the empty cell (-1, 0). Although the sprites are 2 units wide, a tile is
  // expected not to spill into the neighbouring cell.
  EXPECT_TRUE(Near(At(image, {-0.5f, 0.5f, 0}), Color::Black()));
}

TEST_F(GlSpriteTest, LineDrawsAStripOfItsWidthAndColours) {
  auto& line = TestScene().CreateObject("Line").AddComponent<LineRenderer>();
  const Vector3 points[] = {{-2, 0, 0}, {2, 0, 0}};
  line.SetPositions(points);
  line.SetStartWidth(0.5f);
  line.SetEndWidth(0.5f);
  line.SetStartColor(Color::Red());
  line.SetEndColor(Color::Blue());
  const std::vector<std::uint8_t> image = DrawFrame();
  // Halfway along the line the two end colours mix equally. The wider tolerance allows for the
  // pixel not lying exactly at the midpoint.
  EXPECT_TRUE(Near(At(image, {0, 0, 0}), {0.5f, 0, 0.5f, 1}, 0.05f));
  // At x = -1.9 the line has run 0.1 of its 4 units, so red is still about 0.975. The offsets of
  // 0.1 in y stay inside the strip, which reaches 0.25 to either side.
  EXPECT_GT(At(image, {-1.9f, 0.1f, 0}).r, 0.9f);
  EXPECT_GT(At(image, {1.9f, -0.1f, 0}).b, 0.9f);
  // Lies 0.15 beyond the strip's edge, so it catches a width taken as half the real one.
  EXPECT_TRUE(Near(At(image, {0, 0.4f, 0}), Color::Black()));
}

TEST_F(GlSpriteTest, ParticlesDrawAsBillboards) {
  SceneObject& object = TestScene().CreateObject("Particles");
  auto& system = object.AddComponent<ParticleSystem>();
  object.AddComponent<ParticleSystemRenderer>().SetBlendMode(ParticleBlendMode::Additive);
  const std::vector<std::uint8_t> before = DrawFrame();
  system.Emit(20);
  // No further frame runs before the particles' positions are read, so those positions belong to
  // this image.
  const std::vector<std::uint8_t> after = DrawFrame();
  // Must hold before front() is called below, which is undefined on an empty sequence.
  ASSERT_GT(system.ParticleCount(), 0);
  EXPECT_NE(before, after);
  // The oldest particle's centre is lit up.
  const Particle& first = system.Particles().front();
  EXPECT_GT(TestSupport::Brightness(At(after, first.Position)), 0.5f);
}

}  // namespace
