/*
 * Keeps two shared lists that say which component types have an animatable colour or alpha, and
 * how to reach it. Each read or write searches the object's components again; nothing is cached
 * per object.
 */
#include "engine/animation/animated_color_target.h"

#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Keeps one entry per type: a replacement takes over the old entry's place, and a new type goes
// last.
template <class Entry>
void AddOrReplace(std::vector<Entry>& entries, Entry entry) {
  for (Entry& existing : entries) {
    if (existing.Type == entry.Type) {
      existing = std::move(entry);
      return;
    }
  }
  entries.push_back(std::move(entry));
}

/// The first component of the object that one of the entries matches, with a copy of that entry
/// (a setter may register further targets while it runs).
template <class Entry>
std::pair<Component*, std::optional<Entry>> FindTarget(const SceneObject& object, const std::vector<Entry>& entries) {
  // Component order decides first. Entry order matters only when several entries match one
  // component, as when both its class and a base class are registered.
  for (const auto& component : object.Components()) {
    for (const Entry& entry : entries) {
      if (entry.Matches(*component)) return {component.get(), entry};
    }
  }
  return {nullptr, std::nullopt};
}

}  // namespace

struct AnimatedColorTarget::Registry {
  std::vector<ColorEntry> Colors;
  std::vector<AlphaEntry> Alphas;
};

AnimatedColorTarget::Registry& AnimatedColorTarget::TheRegistry() {
  // Built on first use, so registrations made during static initialisation already find it.
  static Registry registry;
  return registry;
}

void AnimatedColorTarget::Add(ColorEntry entry) { AddOrReplace(TheRegistry().Colors, std::move(entry)); }

void AnimatedColorTarget::Add(AlphaEntry entry) { AddOrReplace(TheRegistry().Alphas, std::move(entry)); }

std::optional<Color> AnimatedColorTarget::ReadColor(const SceneObject& object) {
  auto [component, entry] = FindTarget(object, TheRegistry().Colors);
  if (component == nullptr) return std::nullopt;
  return entry->Get(*component);
}

bool AnimatedColorTarget::WriteColor(SceneObject& object, Color color) {
  auto [component, entry] = FindTarget(object, TheRegistry().Colors);
  if (component == nullptr) return false;
  entry->Set(*component, color);
  return true;
}

bool AnimatedColorTarget::WriteAlpha(SceneObject& object, float alpha) {
  if (auto [component, entry] = FindTarget(object, TheRegistry().Alphas); component != nullptr) {
    entry->Set(*component, alpha);
    return true;
  }
  // Reading first preserves the other channels: (1, 0.5, 0, 1) with alpha 0.25 is written back as
  // (1, 0.5, 0, 0.25).
  auto color = ReadColor(object);
  if (!color) return false;
  color->a = alpha;
  return WriteColor(object, *color);
}

}  // namespace Engine
