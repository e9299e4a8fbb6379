#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

/// How the pilots read the screen, as a player does: which menus are open, what a label says and
/// where on the screen a control is.
namespace App::ScreenReader {

/// The object at a path of names from a root object of the loaded scenes ("Main Menu/Card/Play"),
/// active or not; a double slash looks further down for the name after it ("Shop Menu//Unlock").
/// Null when there is none.
Engine::SceneObject* Find(const std::string& path);

/// The names of the open menus, in the order they were opened.
std::vector<std::string> OpenMenus();
bool IsOpen(const std::string& menuName);

/// The screen point (pixels, y up) at the middle of a control that shows on a screen canvas;
/// none when it is not shown or has no rectangle.
std::optional<Engine::Vector2> CentreOf(const Engine::SceneObject& control);

/// The text a label (rich or plain) at that path shows, markup included; none without one.
std::optional<std::string> TextAt(const std::string& path);

}  // namespace App::ScreenReader
