#pragma once

#include <vector>

#include "content/victim_ragdoll.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Content {

/// One look of a person: the colour each of its renderers is drawn in. Enabling the look's scene
/// object dresses the figure (per-renderer colour overrides), so showing exactly one look object,
/// as `Victim::NewRandomSkin` does, gives the figure that look.
class PersonLook : public Engine::Component {
 public:
  struct Paint {
    Engine::Ref<Engine::MeshRenderer> Renderer;
    Engine::Color Color;
  };
  std::vector<Paint> Paints;

 protected:
  void onEnable() override;
};

/// A victim's renderers, by what they show.
struct VictimRenderers {
  std::vector<Engine::Ref<Engine::MeshRenderer>> Skin;
  std::vector<Engine::Ref<Engine::MeshRenderer>> Hair;
  std::vector<Engine::Ref<Engine::MeshRenderer>> Shirt;
  std::vector<Engine::Ref<Engine::MeshRenderer>> Trousers;
  std::vector<Engine::Ref<Engine::MeshRenderer>> Shoes;
};

/// Puts the figure's meshes on the limbs of `skeleton`: head and hands, hair, a shirt with
/// sleeves, trousers and shoes, all with the shared "Person" material.
VictimRenderers AddVictimMeshes(const VictimSkeleton& skeleton);

/// Adds one inactive child of `root` per look ("Look 1" …, at least four: clothes, hair and skin
/// colours), each painting `renderers`, and returns them in order.
std::vector<Engine::Ref<Engine::SceneObject>> AddVictimLooks(Engine::SceneObject& root,
                                                             const VictimRenderers& renderers);

/// The plain white lit material people are drawn with; their colours are per-renderer overrides.
Engine::Material& PersonMaterial();

}  // namespace Content
