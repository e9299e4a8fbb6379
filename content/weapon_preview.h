#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace Content {

/// Shows a live picture of a weapon in a UI image while the image is on screen: enabling it wakes
/// its stage (the turning model and the camera that films it) and gives the camera a small render
/// texture shown by `Picture`; disabling it puts the stage to sleep and frees the texture, so a
/// closed screen costs nothing.
class WeaponPreview : public Engine::Component {
 public:
  /// The stage root, inactive while the preview is not shown; its camera draws the picture.
  Engine::Ref<Engine::SceneObject> Stage;
  Engine::Ref<Engine::Camera> View;
  Engine::Ref<Engine::Image> Picture;
  /// The picture's size in texels.
  Engine::Vector2Int Size{192, 128};

  /// The texture the camera draws into while shown; null otherwise.
  Engine::RenderTexture* Frame() const { return _frame.Get(); }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void Free();

  Engine::Ref<Engine::RenderTexture> _frame;
};

}  // namespace Content
