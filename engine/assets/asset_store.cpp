#include "engine/assets/asset_store.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Objects stored before the destroyed ones are freed again; doubles as the store grows, so that
// freeing costs a constant share of each creation.
constexpr std::size_t FirstSweep = 64;

struct StoreState {
  std::vector<std::unique_ptr<Object>> Objects;
  std::unique_ptr<Scene> Templates;
  std::size_t SweepAt = FirstSweep;
};

bool IsDestroyed(const std::unique_ptr<Object>& object) { return object->LivenessToken()->Target == nullptr; }

// Frees the stored objects that were destroyed: a run that makes and destroys textures level after
// level (masks, previews, paint) would otherwise keep every one until it ends.
void FreeDestroyed(StoreState& state) {
  std::erase_if(state.Objects, IsDestroyed);
  state.SweepAt = std::max(FirstSweep, 2 * state.Objects.size());
}

std::unique_ptr<StoreState>& State() {
  static std::unique_ptr<StoreState> state;
  return state;
}

StoreState& RequireState() {
  if (!State())
    throw InvalidOperationError("The asset store is used before the runtime exists: create a Runtime first.");
  return *State();
}

}  // namespace

SceneObject& AssetStore::CreateTemplate(std::string name) { return Templates().CreateObject(std::move(name)); }

Scene& AssetStore::Templates() { return *RequireState().Templates; }

SceneObject* AssetStore::FindTemplate(const std::string& name) {
  for (SceneObject* root : Templates().RootObjects()) {
    if (root->Name() == name) return root;
  }
  return nullptr;
}

std::vector<Object*> AssetStore::StoredObjects() {
  std::vector<Object*> objects;
  if (!State()) return objects;
  for (const auto& object : State()->Objects) {
    if (!IsDestroyed(object)) objects.push_back(object.get());
  }
  return objects;
}

void AssetStore::Adopt(std::unique_ptr<Object> object) {
  StoreState& state = RequireState();
  if (state.Objects.size() >= state.SweepAt) FreeDestroyed(state);
  state.Objects.push_back(std::move(object));
}

void AssetStore::Initialize() {
  State() = std::make_unique<StoreState>();
  State()->Templates = std::make_unique<Scene>("Templates", true);
}

void AssetStore::Shutdown() {
  if (!State()) return;
  State()->Templates.reset();
  // Newest first, so that assets made from others go before them.
  while (!State()->Objects.empty()) State()->Objects.pop_back();
  State().reset();
}

}  // namespace Engine
