#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_read_pixels.h"
#include "engine/render/gl/gl_render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

namespace TestSupport {

/// A runtime with a hidden offscreen GL window of a small screen and the GL renderer added to it.
/// Skips the test when no GL context can be made here.
class GlRenderFixture : public RuntimeFixture {
 public:
  static constexpr Engine::Vector2Int ScreenSize{96, 64};

  void SetUp() override {
    RuntimeFixture::SetUp();
    std::string error;
    _window =
        Engine::GlWindow::Create({.Size = ScreenSize, .VSync = false, .Hidden = true, .ForceOffscreen = true}, &error);
    if (!_window) GTEST_SKIP() << "no OpenGL context here: " << error;
    Engine::Platform::SetScreenSize(_window->DrawableSize());
    _renderer = std::make_unique<Engine::GlRenderSystem>();
    Runtime().AddSystem(*_renderer);
  }

  void TearDown() override {
    if (_renderer) Runtime().RemoveSystem(*_renderer);
    _renderer.reset();
    _window.reset();
    RuntimeFixture::TearDown();
  }

  Engine::Vector2Int Screen() const { return Engine::Platform::ScreenSize(); }

  /// Runs one frame (which draws) and reads the screen back.
  std::vector<std::uint8_t> DrawFrame() {
    Frames(1);
    return Engine::GlReadPixels(Screen());
  }

  /// The colour of a pixel of an image read from the screen.
  Engine::Color Pixel(const std::vector<std::uint8_t>& image, int x, int y) const {
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(Screen().x) + static_cast<std::size_t>(x)) * 4;
    return Engine::Color::FromBytes(image.at(at), image.at(at + 1), image.at(at + 2), image.at(at + 3));
  }

  Engine::Camera& MakeCamera(Engine::Vector3 position, Engine::Vector3 euler = {0, 0, 0}) {
    Engine::SceneObject& object = TestScene().CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(Engine::Euler(euler));
    return object.AddComponent<Engine::Camera>();
  }

  Engine::GlRenderSystem& Renderer() { return *_renderer; }

 private:
  std::unique_ptr<Engine::GlWindow> _window;
  std::unique_ptr<Engine::GlRenderSystem> _renderer;
};

/// Mean brightness of a colour's red, green and blue.
inline float Brightness(Engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }

}  // namespace TestSupport
