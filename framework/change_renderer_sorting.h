#pragma once

#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "framework/auto_update_option.h"

namespace Orvane {

/// Keeps the renderer on its scene object drawn in the same sorting layer as a target renderer, at the
/// target's order plus `Offset`. Needs a renderer on its scene object.
class ChangeRendererSorting : public Engine::Component {
 public:
  Engine::Ref<Engine::Renderer> TargetRenderer;
  int Offset = 0;
  AutoUpdateOption AutoUpdate = AutoUpdateOption::Both;
  /// The renderer being adjusted; found on the scene object at creation when unset.
  Engine::Ref<Engine::Renderer> CachedRenderer;

  /// Copies the target's sorting layer and order (+ `Offset`) when the target or `Offset` changed since
  /// the last copy. The remembered values start at layer 0, order 0, offset 0. Does nothing without a
  /// target or a renderer to adjust.
  void UpdateSorting();

 protected:
  void onReset() override;
  void onCreate() override;
  void onStart() override;
  void onLateFrame() override;

 private:
  void AutoUpdateInGame();

  int _lastTargetSortingLayer = 0;
  int _lastTargetSortingOrder = 0;
  int _lastOffset = 0;
};

}  // namespace Orvane
