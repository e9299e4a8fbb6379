#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Base of everything that draws. Holds the draw-order keys shared by all renderers: the sorting
/// layer (by id) and the order within that layer. Drawing itself belongs to the render backend.
class Renderer : public Component {
 public:
  int SortingLayerId() const { return _sortingLayerId; }
  void SetSortingLayerId(int id) { _sortingLayerId = id; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

 private:
  int _sortingLayerId = 0;
  int _sortingOrder = 0;
  bool _visible = true;
};

}  // namespace Engine
