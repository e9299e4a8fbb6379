#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/building_floor.h"

namespace Content {

/// Lights a floor's rooms by the fires burning in them: every frame each bay's interior panel takes
/// a warm, flickering colour as bright as the fire in front of that bay (with a little spill into
/// the bays beside it), and falls back to its dim resting colour when nothing there burns.
class RoomGlow : public Engine::Component {
 public:
  /// The floor whose placed fires light the rooms.
  Engine::Ref<TheGame::BuildingFloor> FloorRef;
  /// One interior panel per window bay, in the floor's place-point order.
  std::vector<Engine::Ref<Engine::MeshRenderer>> Panels;
  /// The rooms' colour with no fire.
  Engine::Color DarkColor{0.07f, 0.065f, 0.06f, 1};

  /// How hot each bay burns now, 0 (dark) to 1 (the strongest fire), in `Panels` order.
  std::vector<float> BayHeat() const;

 protected:
  void onLateFrame() override;

 private:
  Engine::MaterialPropertyBlock _propertyBlock;
};

}  // namespace Content
