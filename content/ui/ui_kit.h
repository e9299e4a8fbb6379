#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text_anchor.h"

namespace Engine {
class Button;
class Image;
class Object;
class RectTransform;
class RichText;
class Scene;
class SceneObject;
}  // namespace Engine
namespace Orvane::UI {
class TextLocalizatorRich;
}

/// The small kit every screen of the game is built with: screens, anchored elements, panels,
/// labels, icons and buttons in one look. Layouts are authored for 1280 x 720 and scale with the
/// screen's height, so they keep their proportions at every window size.
namespace Content::UiKit {

inline constexpr Engine::Vector2 ReferenceScreen{1280, 720};

/// Where an element hangs in its parent: the anchor point (0..1 of the parent) and the pivot (0..1
/// of the element) are the same, so a position of (0, 0) puts the element flush in that corner.
struct Anchor {
  static constexpr Engine::Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
  static constexpr Engine::Vector2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
  static constexpr Engine::Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

namespace Palette {
inline constexpr Engine::Color Panel{0.06f, 0.07f, 0.1f, 0.78f};
inline constexpr Engine::Color Shade{0.02f, 0.02f, 0.04f, 0.55f};
inline constexpr Engine::Color Text{0.97f, 0.96f, 0.93f, 1};
inline constexpr Engine::Color DimText{0.75f, 0.76f, 0.8f, 1};
inline constexpr Engine::Color Gold{1.0f, 0.78f, 0.2f, 1};
inline constexpr Engine::Color Fire{1.0f, 0.45f, 0.12f, 1};
inline constexpr Engine::Color Water{0.45f, 0.78f, 1.0f, 1};
inline constexpr Engine::Color Button{0.93f, 0.36f, 0.14f, 1};
inline constexpr Engine::Color QuietButton{0.22f, 0.25f, 0.32f, 1};
}  // namespace Palette

/// The event system that turns the mouse, touches, the keyboard and controllers into presses,
/// hovers and navigation for every screen of the scene.
void AddEventSystem(Engine::Scene& scene);

/// A screen-space canvas with the game's scaler; higher sorting orders draw on top.
Engine::SceneObject& CreateScreen(Engine::Scene& scene, const std::string& name, int sortingOrder);

/// A child rectangle of `size` at `position` from its anchor (see `Anchor`).
Engine::RectTransform& AddElement(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size);
/// A child rectangle filling its parent, `inset` pixels in from every edge.
Engine::RectTransform& AddFill(Engine::SceneObject& parent, const std::string& name, float inset = 0);

/// A plain coloured rectangle (a panel, a bar, a dimmed backdrop); it catches the pointer.
Engine::Image& AddPanel(Engine::RectTransform& rect, Engine::Color color);
/// A picture (any texture), tinted; it lets the pointer through.
Engine::Image& AddIcon(Engine::RectTransform& rect, const Engine::Object& picture, Engine::Color tint = {1, 1, 1, 1});
/// A label that lets the pointer through.
Engine::RichText& AddLabel(Engine::RectTransform& rect, float fontSize, Engine::TextAnchor alignment,
                           Engine::Color color = Palette::Text);
/// Makes the label show the interface text of `key` in the player's language, following changes.
Orvane::UI::TextLocalizatorRich& Localize(Engine::RichText& label, const std::string& key);

/// A button with a localized caption: tinted when hovered, selected or pressed, reachable by the
/// keyboard and controller through the event system's navigation.
Engine::Button& AddButton(Engine::RectTransform& rect, const std::string& captionKey,
                          Engine::Color color = Palette::Button, float fontSize = 30);

}  // namespace Content::UiKit
