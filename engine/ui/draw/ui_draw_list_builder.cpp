/*
 * Walks the canvases and their objects and turns images and labels into batched screen-space
 * triangles. Build sorts the canvases and hands each to AddCanvas, which gathers alpha and clip
 * from the objects above it before AddObject descends through the subtree. Enter updates the
 * context at each object, and AddImage and AddLabel apply it to the geometry they append to the
 * list. Because the list is filled in walk order, whatever is visited later is drawn on top.
 */
#include "engine/ui/draw/ui_draw_list_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/image_geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/label_text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text_label.h"

namespace Engine {
namespace {

// Tuples compare from left to right, and false sorts before true, so camera canvases come first.
// The plane distance is negated to put farther planes earlier: 100 becomes -100, ahead of -10.
// Camera and distance come from the root canvas, but the sorting order is the canvas's own. The
// creation number settles ties.
auto DrawKey(const Canvas& canvas) {
  const Canvas& root = canvas.RootCanvas();
  const bool overlay = root.EventCamera() == nullptr;
  const float planeDistance = overlay ? 0.0f : root.PlaneDistance();
  return std::make_tuple(overlay, canvas.SortingOrder(), -planeDistance, canvas.CreationNumber());
}

/// A canvas below the walked one that draws on its own.
bool StartsOwnDrawing(const SceneObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->OverrideSorting();
}

// Without a camera the world position already counts as screen pixels, and only the framebuffer
// scale is applied.
Vector2 ToScreen(const Camera* camera, Vector2 pixelScale, Vector3 world) {
  const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
  return Vector2{screen.x, screen.y} * pixelScale;
}

// Takes the smallest upright rectangle around the four corners, so a rotated mask clips to its
// bounds and not to its slanted edges.
Rect ScreenBounds(const RectTransform& rect, const Camera* camera, Vector2 pixelScale) {
  Vector2 min{std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : rect.GetWorldCorners()) {
    const Vector2 point = ToScreen(camera, pixelScale, corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::MinMax(min, max);
}

Rect Intersect(Rect a, Rect b) {
  const Vector2 min = glm::max(a.Min(), b.Min());
  // The upper corner is held at or above the lower one, so rectangles that do not meet give size 0
  // and not a negative one. For x from 0 to 10 and 20 to 30, min is 20 and max is raised from 10
  // to 20. Enter relies on this to drop the subtree.
  const Vector2 max = glm::max(min, glm::min(a.Max(), b.Max()));
  return Rect::MinMax(min, max);
}

/// The part of a texture an image shows: a sprite's rectangle or a whole texture.
struct Picture {
  Texture* Source = nullptr;
  Rect Uv{0, 0, 1, 1};
  std::optional<Vector2> Size;
};

/// Anything but a sprite with a live texture, or a texture, draws a plain colour.
Picture PictureOf(Object* sprite) {
  if (const auto* asSprite = dynamic_cast<const Sprite*>(sprite)) {
    if (asSprite->Texture() == nullptr) return {};
    return {asSprite->Texture(), asSprite->UvRect(), asSprite->TextureRect().Size()};
  }
  if (auto* texture = dynamic_cast<Texture*>(sprite)) return {texture, {0, 0, 1, 1}, Vector2(texture->Size())};
  return {};
}

/// Maps points of an element's own space to the screen.
class ElementToScreen {
 public:
  ElementToScreen(const Transform& transform, const Camera* camera, Vector2 pixelScale)
      : _toWorld(transform.LocalToWorldMatrix()), _camera(camera), _pixelScale(pixelScale) {}

  Vector2 operator()(Vector2 local) const {
    return ToScreen(_camera, _pixelScale, Vector3(_toWorld * Vector4(local.x, local.y, 0, 1)));
  }
  /// Screen pixels covered by one unit of the element's height.
  float PixelsPerUnit() const { return glm::length((*this)({0, 1}) - (*this)({0, 0})); }

 private:
  Matrix4 _toWorld;
  const Camera* _camera;
  Vector2 _pixelScale;
};

/// Moves an upright quad (corners lower-left, upper-left, upper-right, lower-right) onto whole
/// pixels, so that glyphs rasterized at their screen size keep their texels sharp.
void SnapUpright(std::array<Vector2, 4>& corners) {
  constexpr float Tolerance = 1e-3f;
  // Compares the left edge's two x values and the bottom edge's two y values; a rotated or skewed
  // quad is left where it is.
  if (std::abs(corners[0].x - corners[1].x) > Tolerance || std::abs(corners[0].y - corners[3].y) > Tolerance) return;
  // One shift for all four corners keeps the size: a lower-left corner at (10.4, 20.7) moves the
  // quad by (-0.4, 0.3).
  const Vector2 shift = glm::round(corners[0]) - corners[0];
  for (Vector2& corner : corners) corner += shift;
}

}  // namespace

std::vector<Canvas*> UiDrawListBuilder::CanvasesInDrawOrder() {
  std::vector<Canvas*> units;
  for (Canvas* canvas : Canvas::EnabledCanvases()) {
    if (canvas->IsActiveAndEnabled() && canvas->IsSortingUnit()) units.push_back(canvas);
  }
  std::stable_sort(units.begin(), units.end(),
                   [](const Canvas* a, const Canvas* b) { return DrawKey(*a) < DrawKey(*b); });
  return units;
}

UiDrawList UiDrawListBuilder::Build(Vector2Int screenSize) {
  // The previous call moved the list out, so it is replaced before anything is added to it.
  _list = UiDrawList();
  const Vector2 gameScreen(Platform::ScreenSize());
  // Also prevents a division by zero in the scale below; the result is then an empty list.
  if (gameScreen.x <= 0 || gameScreen.y <= 0) return std::move(_list);
  // A game screen of 1920x1080 drawn to a 960x540 framebuffer gives 0.5 on both axes.
  const Vector2 pixelScale = Vector2(screenSize) / gameScreen;
  for (const Canvas* canvas : CanvasesInDrawOrder()) AddCanvas(*canvas, pixelScale);
  return std::move(_list);
}

void UiDrawListBuilder::AddCanvas(const Canvas& canvas, Vector2 pixelScale) {
  Context context;
  context.Camera = canvas.RootCanvas().EventCamera();
  context.PixelScale = pixelScale;
  // Groups and masks above a canvas that sorts on its own still count for it.
  std::vector<const SceneObject*> above;
  for (const SceneObject* object = canvas.GetSceneObject().Parent(); object != nullptr; object = object->Parent())
    above.push_back(object);
  // Goes from the outermost object inwards, because a group that ignores its parents replaces the
  // alpha collected so far. With 0.5 outside and such a group at 0.8 inside, the result is 0.8;
  // the other order would give 0.4.
  for (auto object = above.rbegin(); object != above.rend(); ++object) {
    if (!Enter(**object, context)) return;
  }
  // The flag stops AddObject from skipping this canvas as one that draws on its own.
  AddObject(canvas.GetSceneObject(), context, true);
}

// The context is taken by value, so what Enter changes here reaches the children but not the
// siblings.
void UiDrawListBuilder::AddObject(const SceneObject& object, Context context, bool isUnitRoot) {
  if (!object.ActiveInHierarchy() || (!isUnitRoot && StartsOwnDrawing(object))) return;
  if (!Enter(object, context)) return;
  // The object's own graphics go in before its children, so the children are painted over them.
  for (const Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->IsActiveAndEnabled()) AddGraphic(*graphic, context);
  }
  for (const auto& child : object.Children()) AddObject(*child, context, false);
}

bool UiDrawListBuilder::Enter(const SceneObject& object, Context& context) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->IsActiveAndEnabled()) continue;
    context.Alpha = group->IgnoreParentGroups() ? group->Alpha() : context.Alpha * group->Alpha();
  }
  for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
    const RectTransform* rect = mask->GetComponent<RectTransform>();
    if (!mask->IsActiveAndEnabled() || rect == nullptr) continue;
    const Rect bounds = ScreenBounds(*rect, context.Camera, context.PixelScale);
    context.Clip = context.Clip ? Intersect(*context.Clip, bounds) : bounds;
  }
  // No clip means the whole screen. An empty clip hides the object and its subtree, so callers
  // stop there.
  return !context.Clip || (context.Clip->width > 0 && context.Clip->height > 0);
}

void UiDrawListBuilder::AddGraphic(const Graphic& graphic, const Context& context) {
  if (graphic.GetRectTransform() == nullptr) return;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) AddImage(*image, context);
  if (const auto* label = dynamic_cast<const TextLabel*>(&graphic)) AddLabel(*label, context);
}

void UiDrawListBuilder::AddImage(const Image& image, const Context& context) {
  Color color = image.Color() * image.RendererColor();
  color.a *= context.Alpha;
  // Skips fully transparent images, and the negated test catches a NaN alpha as well.
  if (!(color.a > 0)) return;
  const Picture picture = PictureOf(image.Sprite());
  // May come back empty, for example at a fill amount of 0; Add then ignores it and opens no
  // batch.
  const LocalMesh mesh = ImageGeometry::Build(image, image.GetRectTransform()->Rect(), picture.Uv, picture.Size);
  const ElementToScreen toScreen(image.GetTransform(), context.Camera, context.PixelScale);
  std::vector<UiVertex> vertices;
  vertices.reserve(mesh.Vertices.size());
  for (const LocalVertex& vertex : mesh.Vertices) vertices.push_back({toScreen(vertex.Position), vertex.Uv, color});
  UiBatch batch;
  batch.Fill = picture.Source != nullptr ? UiFill::Texture : UiFill::Solid;
  batch.Texture = picture.Source;
  batch.Clip = context.Clip;
  _list.Add(batch, vertices, mesh.Triangles);
}

void UiDrawListBuilder::AddLabel(const TextLabel& label, const Context& context) {
  const Color tint = label.RendererColor();
  if (!(tint.a * context.Alpha > 0)) return;
  const ElementToScreen toScreen(label.GetTransform(), context.Camera, context.PixelScale);
  const float pixelsPerUnit = toScreen.PixelsPerUnit();
  // An element scaled to nothing, or one whose projection is not finite, has no usable size to lay
  // out glyphs at.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return;
  const LabelText text = LabelText::Of(label);
  TextLayoutSettings settings;
  settings.Rect = label.GetRectTransform()->Rect();
  settings.Alignment = label.Alignment();
  // The layout is told the on-screen scale so that glyphs can match their final pixel size, which
  // SnapUpright counts on.
  settings.PixelsPerUnit = pixelsPerUnit;
  settings.MaxVisibleCharacters = text.MaxVisibleCharacters;
  const TextLayout layout = TextLayouter(_fonts, _atlas).Layout(text.Runs, settings);
  for (const LaidOutGlyph& glyph : layout.Glyphs) {
    Color color = glyph.Color * tint;
    color.a *= context.Alpha;
    const Rect& quad = glyph.Quad;
    std::array<Vector2, 4> corners{toScreen(quad.Min()), toScreen({quad.XMin(), quad.YMax()}), toScreen(quad.Max()),
                                   toScreen({quad.XMax(), quad.YMin()})};
    SnapUpright(corners);
    const Vector2 uvMin = glyph.UvLowerLeft;
    const Vector2 uvMax = glyph.UvUpperRight;
    UiBatch batch;
    batch.Fill = UiFill::GlyphPage;
    batch.GlyphPage = glyph.Page;
    batch.Clip = context.Clip;
    // Corners and texture coordinates must keep the same order, lower-left first, then clockwise.
    // Neighbouring glyphs on one page with the same clip end up in a single batch.
    _list.AddQuad(batch, {UiVertex{corners[0], uvMin, color}, UiVertex{corners[1], {uvMin.x, uvMax.y}, color},
                          UiVertex{corners[2], uvMax, color}, UiVertex{corners[3], {uvMax.x, uvMin.y}, color}});
  }
}

}  // namespace Engine
