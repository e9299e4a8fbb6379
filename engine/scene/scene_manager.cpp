/*
 * Keeps the named scene builders, the open scenes in load order and the waiting loads in one state
 * object that exists between Initialize and Shutdown. A load request is checked by name, then
 * queued while the destruction queue is open or run at once otherwise; RunPendingLoads works off
 * the queue. Both ways end in LoadNow, which closes the open scenes for a single load, then
 * builds, activates and announces the new one. The last scene in the list counts as the active
 * one.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/destruction_queue.h"
#include "engine/core/errors.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

struct PendingLoad {
  std::string Name;
  SceneLoadMode Mode;
};

struct ManagerState {
  std::vector<std::pair<std::string, SceneManager::Builder>> Builders;
  std::vector<std::unique_ptr<Scene>> Loaded;
  std::vector<PendingLoad> Pending;
  SceneManager::LoadedCallbacks Callbacks;
};

// Null before Initialize and after Shutdown, so callers either test it or go through RequireState,
// which throws.
std::unique_ptr<ManagerState>& State() {
  static std::unique_ptr<ManagerState> state;
  return state;
}

ManagerState& RequireState() {
  if (!State()) throw InvalidOperationError("Scenes are used before the runtime exists: create a Runtime first.");
  return *State();
}

const SceneManager::Builder* FindBuilder(const std::string& name) {
  for (const auto& [registered, builder] : RequireState().Builders) {
    if (registered == name) return &builder;
  }
  return nullptr;
}

void LoadNow(std::string name, SceneLoadMode mode) {
  ManagerState& state = RequireState();
  // A copy, because the builder may itself call Register, which can replace the stored function or
  // move the list while it runs.
  const SceneManager::Builder builder = *FindBuilder(name);
  if (mode == SceneLoadMode::Single) {
    while (!state.Loaded.empty()) {
      // Newest first. The scene leaves the list before its hooks run, so ActiveScene no longer
      // hands it out as a place for new objects.
      std::unique_ptr<Scene> closing = std::move(state.Loaded.back());
      state.Loaded.pop_back();
      closing->DestroyAll();
    }
  }
  // Listed before it is built, so that SceneObject::Create inside the builder puts its objects
  // into this scene.
  state.Loaded.push_back(std::make_unique<Scene>(std::move(name)));
  Scene& scene = *state.Loaded.back();
  builder(scene);
  scene.Activate();
  state.Callbacks.Invoke(scene, mode);
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  ManagerState& state = RequireState();
  for (auto& [registered, existing] : state.Builders) {
    if (registered == name) {
      existing = std::move(builder);
      return;
    }
  }
  state.Builders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) { return State() && FindBuilder(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& entry : RequireState().Builders) names.push_back(entry.first);
  return names;
}

void SceneManager::Load(const std::string& name, SceneLoadMode mode) {
  // Checked at the request, so a wrong name throws at the caller and not later at the end of the
  // frame.
  if (FindBuilder(name) == nullptr) {
    throw InvalidOperationError("Scene '" + name + "' cannot be loaded: no scene of that name is registered.");
  }
  // The name is copied: it may belong to an object of a scene the load closes.
  if (DestructionQueue::IsOpen()) {
    RequireState().Pending.push_back({name, mode});
  } else {
    LoadNow(std::string(name), mode);
  }
}

void SceneManager::Unload(Scene& scene) {
  ManagerState& state = RequireState();
  auto found = std::find_if(state.Loaded.begin(), state.Loaded.end(),
                            [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (found == state.Loaded.end()) return;
  std::unique_ptr<Scene> closing = std::move(*found);
  state.Loaded.erase(found);
  closing->DestroyAll();
}

Scene* SceneManager::ActiveScene() {
  // With A and then B open, B is active; once B is unloaded, A is active again.
  if (!State() || State()->Loaded.empty()) return nullptr;
  return State()->Loaded.back().get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> scenes;
  if (!State()) return scenes;
  for (const auto& scene : State()->Loaded) scenes.push_back(scene.get());
  return scenes;
}

Scene* SceneManager::FindLoaded(const std::string& name) {
  for (Scene* scene : LoadedScenes()) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

SceneManager::LoadedCallbacks& SceneManager::SceneLoaded() { return RequireState().Callbacks; }

void SceneManager::RunPendingLoads() {
  if (!State()) return;
  while (!State()->Pending.empty()) {
    // Copied and taken off first, since hooks or builders may queue more loads and move the
    // entries. The loop runs those as well.
    const PendingLoad load = State()->Pending.front();
    State()->Pending.erase(State()->Pending.begin());
    LoadNow(load.Name, load.Mode);
  }
}

void SceneManager::Initialize() { State() = std::make_unique<ManagerState>(); }

void SceneManager::Shutdown() {
  if (!State()) return;
  // The state outlives the scenes, so their destroy hooks can still call the scene manager.
  while (!State()->Loaded.empty()) {
    std::unique_ptr<Scene> closing = std::move(State()->Loaded.back());
    State()->Loaded.pop_back();
    closing->DestroyAll();
  }
  State().reset();
}

}  // namespace Engine
