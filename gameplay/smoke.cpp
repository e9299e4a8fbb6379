/*
 * Turns hits into transparency: creation subscribes ChangeColor to the target's damage event, and
 * each hit then writes a new alpha through the renderer's property block.
 */
#include "gameplay/smoke.h"

#include <string>

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"

namespace TheGame {
namespace {
const std::string BaseColor = "_BaseColor";
}  // namespace

void Smoke::onCreate() {
  if (!DamageableRef || !RendererRef) {
    Engine::Log::Error(std::string(Exceptions::SmokeReferenceMissing) + GetSceneObject().Name());
  }
  // Only the target is needed to subscribe. The renderer is checked again at each hit, so it may
  // be set later.
  if (!DamageableRef) return;
  DamageableRef->OnDamageTaken.AddListener(this, [this](Shooting::Damageable& damageable, Shooting::Damager& damager,
                                                        int damage) { ChangeColor(damageable, damager, damage); });
}

void Smoke::ChangeColor(Shooting::Damageable& /*damageable*/, Shooting::Damager& /*damager*/, int /*damage*/) {
  if (!RendererRef || !DamageableRef) return;
  // The block is read back first, so that the colour's other channels survive the write below.
  RendererRef->GetPropertyBlock(_propBlock);
  Engine::Color color = _propBlock.GetColor(BaseColor);
  // Cast before dividing, since integer division would give 0 for 7 of 10 instead of 0.7.
  color.a = static_cast<float>(DamageableRef->CurrentHealth()) / static_cast<float>(DamageableRef->DefaultHealth);
  _propBlock.SetColor(BaseColor, color);
  RendererRef->SetPropertyBlock(_propBlock);
}

}  // namespace TheGame
