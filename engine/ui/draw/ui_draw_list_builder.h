#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/draw/ui_draw_list.h"

namespace Engine {

class Camera;
class Canvas;
class FontLibrary;
class Graphic;
class GlyphAtlas;
class Image;
class SceneObject;
class TextLabel;

/// Builds the geometry of the UI for one frame, on the CPU: every active, enabled canvas that
/// draws as a unit, in draw order (camera canvases, then overlay canvases; lower sorting orders
/// first; camera canvases with farther planes first; then the order canvases were made in), and
/// within each its graphics parents first, siblings in order. Colours are the graphic's colour
/// times its transition colour, with the alpha of the canvas groups above; a RectMask2D limits its
/// subtree to its rectangle on screen.
class UiDrawListBuilder {
 public:
  UiDrawListBuilder(FontLibrary& fonts, GlyphAtlas& atlas) : _fonts(fonts), _atlas(atlas) {}

  /// The geometry for a framebuffer of `screenSize` pixels showing the game's screen.
  UiDrawList Build(Vector2Int screenSize);

  /// The canvases that draw as units, in draw order.
  static std::vector<Canvas*> CanvasesInDrawOrder();

 private:
  /// What the elements above pass down: group alpha, clip rectangle, and how to reach the screen.
  struct Context {
    float Alpha = 1;
    std::optional<Rect> Clip;
    const Engine::Camera* Camera = nullptr;
    Vector2 PixelScale{1, 1};
  };

  void AddCanvas(const Canvas& canvas, Vector2 pixelScale);
  void AddObject(const SceneObject& object, Context context, bool isUnitRoot);
  /// Takes the canvas groups and masks on the object into the context; false when a mask leaves no room.
  static bool Enter(const SceneObject& object, Context& context);
  void AddGraphic(const Graphic& graphic, const Context& context);
  void AddImage(const Image& image, const Context& context);
  void AddLabel(const TextLabel& label, const Context& context);

  FontLibrary& _fonts;
  GlyphAtlas& _atlas;
  UiDrawList _list;
};

}  // namespace Engine
