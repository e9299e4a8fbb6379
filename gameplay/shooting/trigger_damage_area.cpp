/*
 * Maintains a map of targets from enter and exit reports and hands out views of it. Both reports
 * go through TargetOf, which filters by layer and finds the Damageable. Overlap returns no
 * finished list but two functions: one takes a snapshot of the map, the other turns an entry of it
 * into a Damageable.
 */
#include "gameplay/shooting/trigger_damage_area.h"

#include <memory>

#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "framework/extension_methods.h"

namespace TheGame::Shooting {

TriggerDamageArea::TriggerDamageArea(const TriggerDamageArea& other)
    : Component(other), IDamageArea(other), ITriggerListener2D(other), _layers(other._layers) {}

OverlapSequence<Damageable> TriggerDamageArea::Overlap() const {
  using Entries = OverlapSequence<Damageable>::Entries;
  return OverlapSequence<Damageable>(
      [area = Engine::Ref<TriggerDamageArea>(this)]() {
        // Entries are copied out of the map, so enter and exit reports that change it during a
        // walk do not disturb that walk.
        auto entries = std::make_shared<Entries>();
        if (const TriggerDamageArea* self = area.Get()) {
          entries->reserve(self->_overlapped.size());
          // The map holds only Damageable references, which is what the static_cast below relies
          // on.
          for (const auto& [identity, target] : self->_overlapped) entries->emplace_back(target);
        }
        return std::shared_ptr<const Entries>(std::move(entries));
      },
      [](Engine::Component& entry) { return static_cast<Damageable*>(&entry); });
}

void TriggerDamageArea::onReset() {
  if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetIsTrigger(true);
}

void TriggerDamageArea::onTriggerEnter2D(Engine::Collider2D& other) {
  Damageable* target = TargetOf(other);
  if (target == nullptr) return;
  // Targets destroyed without an exit report would otherwise stay for good.
  std::erase_if(_overlapped, [](const auto& entry) { return !entry.second; });
  // An existing entry is left alone, so a second collider of the same target adds nothing.
  _overlapped.try_emplace(target->CreationNumber(), target);
}

void TriggerDamageArea::onTriggerExit2D(Engine::Collider2D& other) {
  if (Damageable* target = TargetOf(other)) _overlapped.erase(target->CreationNumber());
}

Damageable* TriggerDamageArea::TargetOf(const Engine::Collider2D& other) const {
  const Engine::SceneObject& object = other.GetSceneObject();
  if (!Orvane::ExtensionMethods::Contains(_layers, &object)) return nullptr;
  return object.GetComponent<Damageable>();
}

}  // namespace TheGame::Shooting
