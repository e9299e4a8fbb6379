/*
 * Turns SDL events into calls on InputSources and Platform, one event per call of Translate, which
 * picks the handler by event type. Pointer positions become drawable pixels counted from the
 * bottom, using the metrics passed with the event. ControllerAdded opens a device and ties its
 * instance id to a slot; button and axis events then find the slot by that id until
 * ControllerRemoved frees it. Losing focus or being minimised clears the input and pauses the
 * application.
 */
#include "engine/platform/sdl_event_translator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input_sources.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_input_codes.h"

namespace Engine {
namespace {

/// Drawable pixels per window unit, along each axis.
Vector2 PixelScale(const WindowMetrics& window) {
  // A window 800 units wide with 1600 drawable pixels gives 2. A size of zero units gives 1
  // instead of a division by zero.
  const auto scale = [](int pixels, int units) {
    return units > 0 ? static_cast<float>(pixels) / static_cast<float>(units) : 1.0f;
  };
  return {scale(window.DrawableSize.x, window.WindowSize.x), scale(window.DrawableSize.y, window.WindowSize.y)};
}

/// A pixel position measured from the top turned into one measured from the bottom.
Vector2 FlipToScreen(Vector2 pixelFromTop, const WindowMetrics& window) {
  // With a height of 720, row 0 at the top becomes 719 and row 719 becomes 0; without the - 1 the
  // top row would land on 720, outside the screen.
  return {pixelFromTop.x, static_cast<float>(window.DrawableSize.y - 1) - pixelFromTop.y};
}

Vector2 MouseToScreen(int x, int y, const WindowMetrics& window) {
  const Vector2 scale = PixelScale(window);
  // Rounding down names the pixel that holds the point: at a scale of 1.5, unit 3 gives 4.5 and so
  // pixel 4.
  const Vector2 pixel{std::floor(static_cast<float>(x) * scale.x), std::floor(static_cast<float>(y) * scale.y)};
  return FlipToScreen(pixel, window);
}

/// SDL gives fingers as fractions of the window, 0 to 1 from the top left corner.
Vector2 FingerToScreen(float x, float y, const WindowMetrics& window) {
  // Scaling by the last pixel instead of the size keeps a fraction of 1 on the screen: with a
  // width of 1280 it gives 1279. The result is not rounded, unlike the mouse position.
  const Vector2 lastPixel{static_cast<float>(window.DrawableSize.x - 1), static_cast<float>(window.DrawableSize.y - 1)};
  return FlipToScreen({x * lastPixel.x, y * lastPixel.y}, window);
}

/// The input layer numbers fingers with ints; SDL's ids are small counters in practice.
int FingerNumber(SDL_FingerID id) { return static_cast<int>(id & 0x7fffffff); }

void TranslateKey(const SDL_KeyboardEvent& event) {
  // A held key makes SDL send further key-down events marked as repeats; only the first one counts
  // as a press.
  if (event.repeat != 0) return;
  const std::optional<KeyCode> key = KeyFromSdl(event.keysym.sym, event.keysym.scancode);
  if (!key) return;
  if (event.state == SDL_PRESSED) {
    InputSources::PressKey(*key);
  } else {
    InputSources::ReleaseKey(*key);
  }
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window) {
  const std::optional<int> button = MouseButtonFromSdl(event.button);
  if (!button) return;
  // The position is fed before the button, so the press or release is recorded with the mouse
  // already where the event happened.
  InputSources::MoveMouse(MouseToScreen(event.x, event.y, window));
  if (event.state == SDL_PRESSED) {
    InputSources::PressMouseButton(*button);
  } else {
    InputSources::ReleaseMouseButton(*button);
  }
}

void TranslateWheel(const SDL_MouseWheelEvent& event) {
  // SDL marks the wheel as flipped when the system reverses scrolling; multiplying by -1 undoes
  // that, so an amount of -2 becomes 2.
  const float direction = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  InputSources::Scroll({event.preciseX * direction, event.preciseY * direction});
}

/// Letting go of everything keeps keys from reading as held while another window has the keyboard.
void Pause() {
  // Comes before the flag changes, so pause listeners run after the input has been reset.
  InputSources::Reset();
  Platform::SetApplicationPaused(true);
}

}  // namespace

SdlEventTranslator::SdlEventTranslator(ControllerDevices& devices) : _devices(devices) {}

// Only SDL_QUIT returns false; ignored and unknown events return true and the game goes on.
bool SdlEventTranslator::Translate(const SDL_Event& event, const WindowMetrics& window) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key);
      break;
    // SDL also reports every touch as a mouse; the fingers come through on their own below.
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        InputSources::MoveMouse(MouseToScreen(event.motion.x, event.motion.y, window));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) TranslateMouseButton(event.button, window);
      break;
    case SDL_MOUSEWHEEL:
      TranslateWheel(event.wheel);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, window);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; in the removed, button and axis events it is
      // the instance id. The two numbers are not interchangeable.
      ControllerAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ControllerRemoved(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      ControllerButton(event.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      ControllerAxis(event.caxis);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, window);
      break;
    default:
      break;
  }
  return true;
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_WindowEvent& event, const WindowMetrics& window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const Vector2 scale = PixelScale(window);
      // The event gives the new size in window units, so it is scaled first: 1280 x 720 units at a
      // scale of 2 are reported as 2560 x 1440 pixels.
      Platform::ReportScreenSize({static_cast<int>(std::lround(static_cast<float>(event.data1) * scale.x)),
                                  static_cast<int>(std::lround(static_cast<float>(event.data2) * scale.y))});
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      // When minimising also takes the focus, both events arrive; the second resets the input
      // again but calls no pause listener, as the flag is already true.
      Pause();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      Platform::SetApplicationPaused(false);
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, const WindowMetrics& window) {
  const int finger = FingerNumber(event.fingerId);
  const Vector2 position = FingerToScreen(event.x, event.y, window);
  if (event.type == SDL_FINGERDOWN) {
    InputSources::TouchBegin(finger, position);
  } else if (event.type == SDL_FINGERMOTION) {
    InputSources::TouchMove(finger, position);
  } else {
    // Translate passes on just the three finger event types, so what is left here is SDL_FINGERUP.
    InputSources::TouchEnd(finger, position);
  }
}

void SdlEventTranslator::ControllerAdded(int deviceIndex) {
  const std::optional<OpenedController> opened = _devices.Open(deviceIndex);
  if (!opened) return;
  // The slot is tied to the instance id, which is known only once the device has been opened.
  const std::optional<int> slot = _slots.Take(opened->InstanceId);
  if (!slot) {
    Log::Warning("Controllers: every slot is taken; ignoring " + opened->Name);
    // Without a slot the controller's events would be dropped anyway, so the device is not kept
    // open.
    _devices.Close(opened->InstanceId);
    return;
  }
  InputSources::ConnectController(*slot, opened->Name);
}

void SdlEventTranslator::ControllerRemoved(std::int32_t instanceId) {
  _devices.Close(instanceId);
  // A controller that was turned away for lack of a slot has none to free, and the input layer,
  // which never heard of it, is not told.
  if (const std::optional<int> slot = _slots.Free(instanceId)) InputSources::DisconnectController(*slot);
}

void SdlEventTranslator::ControllerButton(const SDL_ControllerButtonEvent& event) {
  const std::optional<int> slot = _slots.Find(event.which);
  const std::optional<int> button = ControllerButtonFromSdl(event.button);
  // Drops input from controllers that hold no slot and buttons that have no number in the input
  // layer.
  if (!slot || !button) return;
  if (event.state == SDL_PRESSED) {
    InputSources::PressControllerButton(*slot, *button);
  } else {
    InputSources::ReleaseControllerButton(*slot, *button);
  }
}

void SdlEventTranslator::ControllerAxis(const SDL_ControllerAxisEvent& event) {
  const std::optional<int> slot = _slots.Find(event.which);
  const std::optional<ControllerAxisReading> reading = ControllerAxisFromSdl(event.axis, event.value);
  // The same two conditions as for buttons: a slot for the device and a known axis.
  if (!slot || !reading) return;
  InputSources::SetControllerAxis(*slot, reading->Axis, reading->Value);
}

}  // namespace Engine
