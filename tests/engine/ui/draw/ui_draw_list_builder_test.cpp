/*
 * Checks the draw lists built from live canvases: which quads appear, in what order, with which
 * colours, and how they are grouped into batches. The tests set up a scene through the fixture,
 * call Build to turn it into a UiDrawList for a given screen size, and read the result mostly
 * through QuadColors and VertexBounds. Colours double as name tags: giving each image its own
 * colour lets a test tell from the vertices which ones were drawn and when. Builds within one test
 * share a font library and a glyph atlas, so glyphs rasterized by an earlier build are still there
 * for a later one.
 */
#include "engine/ui/draw/ui_draw_list_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ui_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/glyph_atlas.h"

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::UiDrawList;
using Engine::UiFill;
using Engine::Vector2;

// Black marks images that must not show up, so an unexpected black quad in a colour comparison
// points at something that should have been skipped.
class UiDrawListBuilderTest : public UiTest::UiFixture {
 protected:
  // Makes a fresh builder for each call, so nothing but Fonts and Atlas carries over between two
  // builds. The default screen matches the 800 x 600 the expectations are written for.
  UiDrawList Build(Engine::Vector2Int screen = {800, 600}) {
    return Engine::UiDrawListBuilder(Fonts, Atlas).Build(screen);
  }
  // The corner is relative to the parent element, so nested images need their parents' corners
  // added to get screen positions.
  Engine::Image& Colored(Engine::SceneObject& parent, const std::string& name, Color color, Vector2 corner = {0, 0},
                         Vector2 size = {10, 10}) {
    Engine::Image& image = MakeImage(parent, name, corner, size);
    image.SetColor(color);
    return image;
  }
  /// The colour of each quad's first vertex, in draw order.
  static std::vector<Color> QuadColors(const UiDrawList& list) {
    std::vector<Color> colors;
    // Relies on every quad taking four consecutive vertices. With two quads the loop reads
    // vertices 0 and 4.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) colors.push_back(list.Vertices()[i].Color);
    return colors;
  }
  // Walks the indices of one batch rather than all vertices, so other batches in the list do not
  // widen the result. The batch must come from this list or from an identical build, because its
  // index range is applied to this list's buffers.
  static Rect VertexBounds(const UiDrawList& list, const Engine::UiBatch& batch) {
    // Start values far outside any screen, inverted so that the first vertex replaces both. A
    // batch without indices would return them as an inside-out rectangle.
    Vector2 min{1e9f}, max{-1e9f};
    for (std::uint32_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; ++i) {
      min = glm::min(min, list.Vertices()[list.Indices()[i]].Position);
      max = glm::max(max, list.Vertices()[list.Indices()[i]].Position);
    }
    return Rect::MinMax(min, max);
  }

  // Kept as members because the builders made in Build are temporaries. A new fixture object per
  // test also means a new atlas, which the rasterization count below depends on.
  Engine::FontLibrary Fonts{Engine::FontLibrary::SystemFonts()};
  Engine::GlyphAtlas Atlas;
};

TEST_F(UiDrawListBuilderTest, ImagesDrawInScreenPixelsWithAPlainColourAndNoClip) {
  Colored(Root(), "Panel", Color::Red(), {10, 20}, {100, 50});
  const UiDrawList list = Build();
  ASSERT_EQ(list.Batches().size(), 1u);
  const Engine::UiBatch& batch = list.Batches()[0];
  EXPECT_EQ(batch.Fill, UiFill::Solid);
  EXPECT_FALSE(batch.Clip.has_value());
  // One quad is two triangles, hence six indices.
  EXPECT_EQ(batch.IndexCount, 6u);
  EXPECT_EQ(VertexBounds(list, batch), (Rect{10, 20, 100, 50}));
  EXPECT_EQ(list.Vertices()[0].Color, Color::Red());
  // A framebuffer twice the game's screen gets everything twice as large.
  EXPECT_EQ(VertexBounds(Build({1600, 1200}), Build({1600, 1200}).Batches()[0]), (Rect{20, 40, 200, 100}));
}

TEST_F(UiDrawListBuilderTest, DrawOrderFollowsCanvasesThenTheHierarchy) {
  Engine::Image& a = Colored(Root(), "A", Color::Red());
  // The child comes right after its parent and before the parent's next sibling: red, green, then
  // blue.
  Colored(a.GetSceneObject(), "A child", Color::Green());
  Colored(Root(), "B", Color::Blue());
  // Made after the root canvas but sorted at -1, so its yellow image has to come first.
  Engine::Canvas& below = MakeCanvas("Below", -1);
  Colored(below.GetSceneObject(), "Under", Color::Yellow());
  // Order 0 is not below the root canvas's, so being made later puts its image after the root's.
  Engine::Canvas& later = MakeCanvas("Later", 0);
  Colored(later.GetSceneObject(), "Later image", Color::Magenta());
  // A nested canvas that sorts on its own draws with its own order, above the others.
  Engine::Canvas& popup = Root().CreateChild("Popup").AddComponent<Engine::Canvas>();
  // Popup hangs under the root canvas, yet with the override its order of 5 puts cyan after the
  // magenta of the separate canvas.
  popup.SetOverrideSorting(true);
  popup.SetSortingOrder(5);
  Colored(popup.GetSceneObject(), "Popup image", Color::Cyan());
  // Hidden things draw nothing.
  Colored(Root(), "Off", Color::Black()).SetEnabled(false);
  // Covers three ways of hiding: a disabled image, an inactive object and, below, a disabled
  // canvas around an enabled image.
  Colored(Root(), "Inactive", Color::Black()).GetSceneObject().SetActive(false);
  // The chain climbs from the image to the canvas that MakeCanvas just made and disables that one,
  // leaving the image itself enabled. Its order of 10 would otherwise put black last.
  Colored(MakeCanvas("Disabled", 10).GetSceneObject(), "In disabled", Color::Black())
      .GetSceneObject()
      .Parent()
      ->GetComponent<Engine::Canvas>()
      ->SetEnabled(false);

  const std::vector<Color> expected{Color::Yellow(), Color::Red(),     Color::Green(),
                                    Color::Blue(),   Color::Magenta(), Color::Cyan()};
  EXPECT_EQ(QuadColors(Build()), expected);
}

TEST_F(UiDrawListBuilderTest, CameraCanvasesDrawFirstProjectedOntoTheScreen) {
  Engine::SceneObject& eye = TestScene().CreateObject("Camera");
  Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
  // The high sorting order is deliberate: 50 must still not lift a camera canvas over the overlay
  // image.
  Engine::Canvas& world = MakeCanvas("World", 50);
  world.SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
  world.SetWorldCamera(&camera);
  world.SetPlaneDistance(10);
  Engine::RectTransform& fill = MakeElement(world.GetSceneObject(), "Fill", {0, 0}, {0, 0});
  // Anchors in opposite corners with a zero size stretch the element over its whole canvas, so its
  // bounds show where the canvas itself lands on the screen.
  fill.SetAnchors({0, 0}, {1, 1});
  fill.GetSceneObject().AddComponent<Engine::Image>().SetColor(Color::Green());
  Colored(Root(), "Overlay", Color::Red(), {0, 0}, {10, 10});
  // Brings the layout up to date after the switch to camera mode, before the list is built from
  // it.
  Engine::Canvas::ForceUpdateCanvases();

  const UiDrawList list = Build();
  EXPECT_EQ(QuadColors(list), (std::vector<Color>{Color::Green(), Color::Red()}));
  const Rect covered = VertexBounds(list, list.Batches()[0]);
  // The corners pass through the camera's projection, so they are compared within a twentieth of a
  // pixel instead of exactly.
  EXPECT_NEAR(covered.x, 0, 0.05f);
  EXPECT_NEAR(covered.y, 0, 0.05f);
  EXPECT_NEAR(covered.width, 800, 0.05f);
  EXPECT_NEAR(covered.height, 600, 0.05f);
}

TEST_F(UiDrawListBuilderTest, RectMasksClipTheirSubtreeAndNest) {
  Engine::RectTransform& viewport = MakeElement(Root(), "Viewport", {100, 100}, {200, 200});
  viewport.GetSceneObject().AddComponent<Engine::RectMask2D>();
  // Reaches past the viewport on every side: from 100 - 50 = 50 to 450 on both axes, while the
  // mask covers 100 to 300.
  Colored(viewport.GetSceneObject(), "Inside", Color::Red(), {-50, -50}, {400, 400});
  Engine::RectTransform& inner = MakeElement(viewport.GetSceneObject(), "Inner", {150, 150}, {100, 100});
  inner.GetSceneObject().AddComponent<Engine::RectMask2D>();
  Colored(inner.GetSceneObject(), "Deep", Color::Green());
  Colored(Root(), "Outside", Color::Blue());
  // A mask of zero width leaves no area to draw in, so its subtree must add no batch at all.
  Engine::RectTransform& empty = MakeElement(Root(), "Empty", {0, 0}, {0, 30});
  empty.GetSceneObject().AddComponent<Engine::RectMask2D>();
  Colored(empty.GetSceneObject(), "Never", Color::Black());

  const UiDrawList list = Build();
  // All three images are plain colours and could share a batch; the different clips keep them
  // apart.
  ASSERT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches()[0].Clip, (Rect{100, 100, 200, 200}));
  // The image still covers its whole rectangle; the scissor does the clipping.
  EXPECT_EQ(VertexBounds(list, list.Batches()[0]), (Rect{50, 50, 400, 400}));
  // The inner mask spans 250 to 350 and the viewport ends at 300, so the nested clip is the
  // overlap of both, 50 x 50.
  EXPECT_EQ(list.Batches()[1].Clip, (Rect{250, 250, 50, 50}));
  EXPECT_FALSE(list.Batches()[2].Clip.has_value());
  EXPECT_EQ(QuadColors(list), (std::vector<Color>{Color::Red(), Color::Green(), Color::Blue()}));
}

TEST_F(UiDrawListBuilderTest, ColoursTakeTheTransitionTintAndTheCanvasGroupAlpha) {
  Engine::RectTransform& panel = MakeElement(Root(), "Panel", {0, 0}, {100, 100});
  panel.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
  Engine::Image& tinted = Colored(panel.GetSceneObject(), "Tinted", {1, 1, 1, 0.8f});
  // A duration of 0 puts the tint in force at once, so no frames have to run before the build.
  tinted.CrossFadeColor({1, 0, 0, 1}, 0);
  Engine::RectTransform& own = MakeElement(panel.GetSceneObject(), "Own", {0, 0}, {10, 10});
  // Ignoring the parent groups drops the panel's 0.5, so the blue image keeps its full alpha.
  own.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetIgnoreParentGroups(true);
  Colored(own.GetSceneObject(), "Ignoring", Color::Blue());
  Engine::RectTransform& gone = MakeElement(Root(), "Gone", {0, 0}, {10, 10});
  gone.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0);
  Colored(gone.GetSceneObject(), "Invisible", Color::Green());
  // Sits below a group with alpha 0 but ignores it. The builder therefore cannot skip a whole
  // subtree just because a group in it is invisible.
  Engine::RectTransform& back = MakeElement(gone.GetSceneObject(), "Back", {0, 0}, {10, 10});
  back.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetIgnoreParentGroups(true);
  Colored(back.GetSceneObject(), "Shown again", Color::Cyan());

  const std::vector<Color> colors = QuadColors(Build());
  // Green is the missing one: an alpha of 0 yields no quad rather than a transparent one.
  ASSERT_EQ(colors.size(), 3u);
  // The tint multiplies white to red, and the alphas multiply too: 0.8 of the image times 0.5 of
  // the group gives 0.4.
  EXPECT_TRUE(Engine::NearlyEqual(colors[0], {1, 0, 0, 0.4f})) << colors[0].ToHex();
  EXPECT_EQ(colors[1], Color::Blue());
  EXPECT_EQ(colors[2], Color::Cyan());
}

TEST_F(UiDrawListBuilderTest, FilledImagesDrawOnlyTheirShownPart) {
  Engine::Image& bar = Colored(Root(), "Bar", Color::Red(), {0, 0}, {200, 20});
  bar.SetType(Engine::ImageType::Filled);
  bar.SetFillAmount(0.25f);
  bar.SetFillOrigin(1);
  const UiDrawList list = Build();
  ASSERT_EQ(list.Batches().size(), 1u);
  // A quarter of 200 is 50, and origin 1 keeps the right end, so the bar starts at 200 - 50 = 150.
  EXPECT_EQ(VertexBounds(list, list.Batches()[0]), (Rect{150, 0, 50, 20}));
  // Nothing shown means no batch, not a batch with a quad of zero width.
  bar.SetFillAmount(0);
  EXPECT_TRUE(Build().Empty());
}

TEST_F(UiDrawListBuilderTest, LabelsDrawGlyphQuadsFromTheAtlasInsideTheirRectangle) {
  Engine::RectTransform& box = MakeElement(Root(), "Label", {100, 200}, {300, 50});
  Engine::Text& text = box.GetSceneObject().AddComponent<Engine::Text>();
  text.SetText("Evacuate <b>now</b>");
  text.SetColor(Color::Yellow());
  text.SetFontSize(16);
  const UiDrawList list = Build();
  ASSERT_EQ(list.Batches().size(), 1u);
  const Engine::UiBatch& batch = list.Batches()[0];
  EXPECT_EQ(batch.Fill, UiFill::GlyphPage);
  EXPECT_EQ(batch.GlyphPage, 0);
  // The text has 19 characters counting the tags, and the one space draws no quad, which leaves 18
  // quads.
  EXPECT_EQ(batch.IndexCount, 6u * 18u);  // markup shows as written on a basic label
  const Rect bounds = VertexBounds(list, batch);
  // Allows a glyph to reach one pixel past the left edge at 100. The upper limit is the top of the
  // box, 200 + 50.
  EXPECT_GE(bounds.XMin(), 99);
  EXPECT_LE(bounds.YMax(), 250);
  EXPECT_GT(bounds.YMin(), 200);
  EXPECT_EQ(list.Vertices()[0].Color, Color::Yellow());
  // Upright glyphs land on whole pixels even where the label does not.
  box.SetAnchoredPosition({100.3f, 200.6f});
  const UiDrawList moved = Build();
  for (const Engine::UiVertex& vertex : moved.Vertices()) {
    EXPECT_FLOAT_EQ(vertex.Position.x, std::round(vertex.Position.x));
    EXPECT_FLOAT_EQ(vertex.Position.y, std::round(vertex.Position.y));
  }
}

TEST_F(UiDrawListBuilderTest, RichLabelsDrawTheirRunsAsFarAsTheyAreVisible) {
  Engine::RectTransform& box = MakeElement(Root(), "Label", {0, 0}, {400, 50});
  Engine::RichText& text = box.GetSceneObject().AddComponent<Engine::RichText>();
  text.SetText("ab<color=red>cd</color>");
  // The tags take no quads of their own; they only change the colour of the run between them.
  EXPECT_EQ(QuadColors(Build()), (std::vector<Color>{Color::White(), Color::White(), Color::Red(), Color::Red()}));
  // The limit counts shown characters, not markup. Three of them are a, b and c, so one red quad
  // remains.
  text.SetMaxVisibleCharacters(3);
  EXPECT_EQ(QuadColors(Build()), (std::vector<Color>{Color::White(), Color::White(), Color::Red()}));
}

TEST_F(UiDrawListBuilderTest, ScaledCanvasesRasterizeGlyphsForTheirScreenSize) {
  Engine::RectTransform& box = MakeElement(Root(), "Label", {0, 0}, {400, 50});
  box.GetSceneObject().AddComponent<Engine::Text>().SetText("I");
  // The rectangle mixes the list of one build with the batch of another, which works because
  // nothing changed in between.
  const Rect normal = VertexBounds(Build(), Build().Batches()[0]);
  RootCanvas->SetScaleFactor(2);
  // Applies the new scale factor to the layout before the next build reads it.
  RootCanvas->UpdateLayout();
  const UiDrawList scaled = Build();
  const Rect doubled = VertexBounds(scaled, scaled.Batches()[0]);
  // A glyph twice as large need not come out at exactly twice the pixels, so one pixel of
  // difference is accepted.
  EXPECT_NEAR(doubled.height, 2 * normal.height, 1);
  // Three builds drew the same letter at two sizes. A count of 2 shows that the second build at
  // normal size reused the atlas and that the scaled one got its own glyph instead of a stretched
  // copy.
  EXPECT_EQ(Atlas.RasterizedCount(), 2u);
}

TEST_F(UiDrawListBuilderTest, SpritesAndTexturesDrawTheirPictureInBatchesPerTexture) {
  auto& texture = Engine::AssetStore::Create<Engine::Texture2D>(8, 4);
  Engine::Sprite* sprite = Engine::Sprite::Create(&texture, {2, 0, 4, 2}, {0.5f, 0.5f}, 100);
  Colored(Root(), "Sprite", Color::White(), {0, 0}, {40, 20}).SetSprite(sprite);
  Colored(Root(), "Texture", Color::White(), {50, 0}, {40, 20}).SetSprite(&texture);
  Colored(Root(), "Plain", Color::White(), {100, 0}, {40, 20});
  // A scene object is neither a sprite nor a texture, so the image falls back to its plain colour.
  Colored(Root(), "Not a picture", Color::White(), {150, 0}, {40, 20}).SetSprite(&Root());

  const UiDrawList list = Build();
  // Both pictures come from one texture, so they share a batch; the plain colours share the next.
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].Fill, UiFill::Texture);
  EXPECT_EQ(list.Batches()[0].Texture, &texture);
  EXPECT_EQ(list.Batches()[0].IndexCount, 12u);
  EXPECT_EQ(list.Batches()[1].Fill, UiFill::Solid);
  EXPECT_EQ(list.Batches()[1].IndexCount, 12u);
  // The sprite samples its rectangle of the texture, the bare texture all of it.
  EXPECT_EQ(list.Vertices()[0].Uv, Vector2(0.25f, 0));
  // Vertex 2 is the corner opposite vertex 0. The sprite's rectangle runs from x 2 to 6 of 8 and
  // from y 0 to 2 of 4, giving 0.25 to 0.75 and 0 to 0.5.
  EXPECT_EQ(list.Vertices()[2].Uv, Vector2(0.75f, 0.5f));
  // Vertex 6 is the same corner of the second quad, 4 + 2.
  EXPECT_EQ(list.Vertices()[6].Uv, Vector2(1, 1));
}

}  // namespace
