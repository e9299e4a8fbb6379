#pragma once

#include <string>

#include "content/ui/menu_screen.h"
#include "engine/math/color.h"

namespace Engine {
class Button;
class RichText;
class Scene;
class SceneObject;
}  // namespace Engine
namespace Orvane {
class LoadScene;
}

namespace Content {

/// The menu the victory, defeat and pause screens share: a dimmed backdrop over the level and a
/// card in the middle with a localized title; closed until its moment comes.
MenuScreen CreateResultCard(Engine::Scene& scene, const std::string& name, const std::string& titleKey,
                            Engine::Color titleColor, float cardHeight);

/// A row of the card: a localized caption on the left and a value label on the right; returns the value label.
Engine::RichText& AddCardRow(Engine::SceneObject& card, const std::string& name, float y,
                             const std::string& captionKey);

/// A button `y` above the card's bottom edge and `x` from its centre; `primary` ones take the
/// keyboard and controller focus whenever the screen shows, so Return or the controller's A
/// presses them.
Engine::Button& AddCardButton(Engine::SceneObject& card, const std::string& name, float x,
                              const std::string& captionKey, bool primary, float y = 24);

/// Makes the button load the scene of that name when pressed.
Orvane::LoadScene& LoadsScene(Engine::Button& button, const std::string& sceneName);

}  // namespace Content
