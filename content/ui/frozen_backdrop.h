#pragma once

#include "engine/core/ref.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/vfx/render_texture_blur.h"

namespace Content {

/// The still picture behind the pause menu: each time it is enabled (the menu opens) it renders the
/// main camera once into a texture of a fraction of the screen's size, blurs it and shows it in
/// `Picture`; when disabled (the menu closes, the scene goes) it frees the texture again, so pauses
/// leave nothing behind. Without a renderer the camera draws nothing and the picture stays clear.
class FrozenBackdrop final : public Engine::Component {
 public:
  /// Shows the frozen frame.
  Engine::Ref<Engine::Image> Picture;
  /// Renders and filters the frame; its camera and target are set here, its material by the content.
  Engine::Ref<Orvane::VFX::RenderTextureBlur> Blur;
  /// The frame is the screen's size divided by this (at least one texel).
  int Downscale = 2;
  /// Filter passes; the first one also renders the camera.
  int BlurPasses = 8;

  /// The frozen frame while shown, else null.
  Engine::RenderTexture* Frame() const { return _frame.Get(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void Capture();
  void Free();

  Engine::Ref<Engine::RenderTexture> _frame;
};

}  // namespace Content
