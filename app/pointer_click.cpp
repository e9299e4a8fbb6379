/*
 * Spreads one mouse click over successive calls, keeping no state of its own: the caller's frame
 * number decides what is fed. It must start at 0 and rise by one, or the move, press or release is
 * left out.
 */
#include "app/pointer_click.h"

#include <optional>

#include "app/screen_reader.h"
#include "engine/input/input_sources.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace App::PointerClick {
namespace {

constexpr int PressFrame = 3;
constexpr int ReleaseFrame = 5;

}  // namespace

Progress Step(const std::string& path, int frame) {
  if (frame == 0) {
    // The control is looked up only here; later frames click where its centre was.
    const Engine::SceneObject* control = ScreenReader::Find(path);
    const std::optional<Engine::Vector2> centre = control != nullptr ? ScreenReader::CentreOf(*control) : std::nullopt;
    if (!centre) return Progress::Missing;
    Engine::InputSources::MoveMouse(*centre);
  }
  if (frame == PressFrame) Engine::InputSources::PressMouseButton(0);
  if (frame == ReleaseFrame) Engine::InputSources::ReleaseMouseButton(0);
  return frame >= Frames ? Progress::Done : Progress::Clicking;
}

}  // namespace App::PointerClick
