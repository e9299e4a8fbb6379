#pragma once

#include <string>

#include "engine/math/color.h"

namespace Engine {
class Button;
class RectTransform;
class RichText;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Content {

/// The frame the victory, defeat and pause screens share: a dimmed backdrop over the level and a
/// card in the middle with a localized title; hidden until its moment comes.
struct ResultCard {
  Engine::SceneObject* Screen = nullptr;
  Engine::SceneObject* Card = nullptr;
};

ResultCard CreateResultCard(Engine::Scene& scene, const std::string& name, const std::string& titleKey,
                            Engine::Color titleColor, float cardHeight);

/// A row of the card: a localized caption on the left and a value label on the right; returns the value label.
Engine::RichText& AddCardRow(Engine::SceneObject& card, const std::string& name, float y,
                             const std::string& captionKey);

/// A button along the card's bottom edge, `x` from its centre; `primary` ones take the keyboard and
/// controller focus whenever the screen shows, so Return or the controller's A presses them.
Engine::Button& AddCardButton(Engine::SceneObject& card, const std::string& name, float x,
                              const std::string& captionKey, bool primary);

}  // namespace Content
