#pragma once

// A render backend for tests: each camera render fills the camera's target texture with one colour
// and is written down, so that tests see when and where a camera drew.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_device_fixture.h"

namespace TestSupport {

class CameraCaptureBackend final : public Engine::RenderBackend {
 public:
  explicit CameraCaptureBackend(Engine::Color32 color) : _color(color) { Engine::RenderBackend::SetCurrent(this); }
  ~CameraCaptureBackend() override { Engine::RenderBackend::SetCurrent(nullptr); }
  CameraCaptureBackend(const CameraCaptureBackend&) = delete;
  CameraCaptureBackend& operator=(const CameraCaptureBackend&) = delete;

  void RenderCamera(Engine::Camera& camera) override {
    Targets.emplace_back(camera.TargetTexture());
    if (Engine::RenderTexture* target = camera.TargetTexture()) {
      Engine::Graphics::Blit(&MakeSolidTexture(1, 1, _color), target);
    }
  }

  /// The target texture of each render, in order (null: the screen).
  std::vector<Engine::Ref<Engine::RenderTexture>> Targets;

 private:
  Engine::Color32 _color;
};

}  // namespace TestSupport
