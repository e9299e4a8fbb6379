#include "framework/system_dependent_object_activator.h"

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Orvane {
namespace {

/// Lives exactly as long as the subscription's callback, which the scene manager drops when its
/// runtime ends; while it lives, this runtime is subscribed.
struct SubscriptionToken {};

std::weak_ptr<SubscriptionToken>& Subscription() {
  static std::weak_ptr<SubscriptionToken> subscription;
  return subscription;
}

}  // namespace

void SystemDependentObjectActivator::OnBeforeSceneLoad() {
  if (!Subscription().expired()) return;
  auto token = std::make_shared<SubscriptionToken>();
  Subscription() = token;
  Engine::SceneManager::SceneLoaded().Add(
      [token](Engine::Scene& scene, Engine::SceneLoadMode) { ApplyToScene(scene); });
}

void SystemDependentObjectActivator::RegisterStartupHooks(Engine::Runtime& runtime) {
  runtime.AddStartupHook(Engine::StartupStage::BeforeFirstScene, &OnBeforeSceneLoad);
}

void SystemDependentObjectActivator::ApplyToScene(Engine::Scene& scene) {
  // Collected first and held by Ref: switching an object on runs hooks that may destroy others.
  std::vector<Engine::Ref<SystemDependentObjectActivator>> items;
  for (Engine::SceneObject* root : scene.RootObjects()) {
    for (auto* item : root->GetComponentsInChildren<SystemDependentObjectActivator>(true)) items.emplace_back(item);
  }
  for (const auto& item : items) {
    if (item) CheckPlatform(*item);
  }
}

void SystemDependentObjectActivator::CheckPlatform(SystemDependentObjectActivator& item) {
  switch (item.ActionForPlatform()) {
    case Action::Activate:
      item.GetSceneObject().SetActive(true);
      break;
    case Action::Deactivate:
      item.GetSceneObject().SetActive(false);
      break;
    case Action::DoNothing:
      break;
  }
}

SystemDependentObjectActivator::Action SystemDependentObjectActivator::ActionForPlatform() const {
  const Engine::PlatformKind kind = Engine::Platform::Kind();
  if (Engine::IsDesktop(kind)) return IfDesktop;
  if (kind == Engine::PlatformKind::IPhone) return IfIOs;
  if (kind == Engine::PlatformKind::Android) return IfAndorid;
  return Action::DoNothing;
}

}  // namespace Orvane
