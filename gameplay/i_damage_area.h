#pragma once

#include "engine/scene/layer_mask.h"
#include "gameplay/overlap_sequence.h"

namespace TheGame {

/// A shape that answers which targets are inside it right now; its answer is meant for
/// `Damager::DoDamage`. Only objects on the layers of `Layers` count.
template <class T>
class IDamageArea {
 public:
  virtual ~IDamageArea() = default;

  /// The targets inside the area now; entries may be null, which `DoDamage` skips.
  virtual OverlapSequence<T> Overlap() const = 0;
  virtual Engine::LayerMask Layers() const = 0;
  virtual void SetLayers(Engine::LayerMask layers) = 0;

 protected:
  IDamageArea() = default;
  IDamageArea(const IDamageArea&) = default;
  IDamageArea& operator=(const IDamageArea&) = default;
};

}  // namespace TheGame
