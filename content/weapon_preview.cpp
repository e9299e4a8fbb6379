/*
 * Creates a render texture on enable, hands it to both the camera and the picture, and takes it
 * back from both before destroying it on disable or destroy.
 */
#include "content/weapon_preview.h"

#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace Content {

void WeaponPreview::onEnable() {
  if (!Stage || !View || !Picture) return;
  // The camera draws meshes, so the picture needs a depth buffer.
  _frame = &Engine::AssetStore::Create<Engine::RenderTexture>(
      Engine::RenderTextureDescriptor{.Width = Size.x, .Height = Size.y, .DepthBits = 24}, "Weapon Preview");
  View->SetTargetTexture(_frame.Get());
  Picture->SetSprite(_frame.Get());
  Stage->SetActive(true);
}

void WeaponPreview::onDisable() { Free(); }

void WeaponPreview::onDestroy() { Free(); }

// Both onDisable and onDestroy run this; clearing _frame at the end keeps a second run from
// destroying the texture again.
void WeaponPreview::Free() {
  if (Stage) Stage->SetActive(false);
  if (View) View->SetTargetTexture(nullptr);
  if (Picture) Picture->SetSprite(nullptr);
  if (_frame) Engine::Object::Destroy(_frame.Get());
  _frame = nullptr;
}

}  // namespace Content
