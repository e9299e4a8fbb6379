#include "framework/change_renderer_sorting.h"

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace Orvane {
namespace {

/// 32-bit addition that wraps instead of overflowing.
int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void ChangeRendererSorting::UpdateSorting() {
  // Without a renderer to adjust nothing is remembered, so the first copy still happens once there is one.
  if (!CachedRenderer) return;
  if (TargetRenderer) {
    const int layer = TargetRenderer->SortingLayerId();
    const int order = TargetRenderer->SortingOrder();
    const bool unchanged =
        layer == _lastTargetSortingLayer && order == _lastTargetSortingOrder && Offset == _lastOffset;
    if (!unchanged) {
      CachedRenderer->SetSortingLayerId(layer);
      CachedRenderer->SetSortingOrder(WrappingAdd(order, Offset));
      _lastTargetSortingLayer = layer;
      _lastTargetSortingOrder = order;
    }
  }
  _lastOffset = Offset;
}

void ChangeRendererSorting::onReset() { CachedRenderer = GetComponent<Engine::Renderer>(); }

void ChangeRendererSorting::onCreate() {
  if (!CachedRenderer) CachedRenderer = GetComponent<Engine::Renderer>();
}

void ChangeRendererSorting::onStart() { AutoUpdateInGame(); }

void ChangeRendererSorting::onLateFrame() { AutoUpdateInGame(); }

void ChangeRendererSorting::AutoUpdateInGame() {
  if (AutoUpdate == AutoUpdateOption::InBuild || AutoUpdate == AutoUpdateOption::Both) UpdateSorting();
}

}  // namespace Orvane
