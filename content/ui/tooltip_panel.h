#pragma once

#include <string>

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::UI {
class Tooltip;
}

namespace Content {

/// The one tooltip panel of a screen: a dark rounded box with a wrapped, localized line, that
/// stands beside the pointer while it rests on a control that has a word to say. Pivoted at its
/// bottom-left corner, so `AddTooltip`'s offset puts it up and to the right of the pointer (use a
/// negative x for controls near the right edge).
Orvane::UI::Tooltip& AddTooltipPanel(Engine::SceneObject& screen);

/// Makes the pointer resting on `control` show `panel` with the interface text of `key`.
void AddTooltip(Engine::SceneObject& control, Orvane::UI::Tooltip& panel, const std::string& key,
                Engine::Vector3 offset = {18, 14, 0});

}  // namespace Content
