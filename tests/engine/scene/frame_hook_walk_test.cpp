// The frame walks only the components whose type overrides each per-frame hook. On seeded random
// scenes whose hooks add, copy, destroy, enable, disable and (de)activate components as they run, the
// hooks are called in exactly the order of the straightforward frame that walks every component.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine/full_walk_frame.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

class Probe;
void AddRandomProbe(SceneObject& object);

/// What the probes of one run share: the journal of hooks and the pools their actions pick from.
struct World {
  std::vector<std::string> Journal;
  std::vector<Ref<Probe>> Probes;
  std::vector<Ref<SceneObject>> Objects;
  int NextLabel = 0;
};
World* TheWorld = nullptr;

template <class T>
T* Pick(std::vector<Ref<T>>& pool) {
  if (pool.empty()) return nullptr;
  Ref<T>& picked = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
  return picked ? picked.Get() : nullptr;
}

/// Notes every hook it gets; in its per-frame hooks it sometimes changes the scene.
class Probe : public Component {
 protected:
  void onCreate() override { Note("create"); }
  void onEnable() override { Note("enable"); }
  void onStart() override { Note("start"); }
  void onDisable() override { Note("disable"); }
  void onDestroy() override { Note("destroy"); }

  void Act(const char* hook) {
    Note(hook);
    World& world = *TheWorld;
    const int roll = Random::Range(0, 20);
    if (roll == 0) {
      SceneObject& object = SceneObject::Create("Made");
      world.Objects.emplace_back(&object);
      AddRandomProbe(object);
    } else if (roll == 1) {
      if (SceneObject* object = Pick(world.Objects)) AddRandomProbe(*object);
    } else if (roll == 2) {
      if (Probe* probe = Pick(world.Probes)) Object::Destroy(probe);
    } else if (roll == 3) {
      if (SceneObject* object = Pick(world.Objects)) Object::Destroy(object);
    } else if (roll == 4) {
      if (SceneObject* object = Pick(world.Objects)) world.Objects.emplace_back(&Instantiate(*object));
    } else if (roll <= 6) {
      if (Probe* probe = Pick(world.Probes)) probe->SetEnabled(!probe->Enabled());
    } else if (roll <= 8) {
      if (SceneObject* object = Pick(world.Objects)) object->SetActive(!object->ActiveSelf());
    }
  }

 private:
  void Note(const char* hook) { TheWorld->Journal.push_back(std::to_string(_label) + ":" + hook); }
  int _label = TheWorld->NextLabel++;
};

template <class Base>
class WithFixedStep : public Base {
 protected:
  void onFixedStep() override { this->Act("fixed"); }
};
template <class Base>
class WithFrame : public Base {
 protected:
  void onFrame() override { this->Act("frame"); }
};
template <class Base>
class WithLateFrame : public Base {
 protected:
  void onLateFrame() override { this->Act("late"); }
};

/// Overrides a frame hook privately, out of the type check's sight: it counts as overriding it.
class HiddenFrameProbe final : public Probe {
 private:
  void onFrame() override { Act("frame"); }
};

template <class T>
void AddProbe(SceneObject& object) {
  TheWorld->Probes.emplace_back(&object.AddComponent<T>());
}

/// A probe of one of the types above, picked at random.
void AddRandomProbe(SceneObject& object) {
  using Adder = void (*)(SceneObject&);
  static const Adder adders[] = {
      &AddProbe<Probe>,
      &AddProbe<WithFixedStep<Probe>>,
      &AddProbe<WithFrame<Probe>>,
      &AddProbe<WithLateFrame<Probe>>,
      &AddProbe<WithFrame<WithFixedStep<Probe>>>,
      &AddProbe<WithLateFrame<WithFixedStep<Probe>>>,
      &AddProbe<WithLateFrame<WithFrame<Probe>>>,
      &AddProbe<WithLateFrame<WithFrame<WithFixedStep<Probe>>>>,
      &AddProbe<HiddenFrameProbe>,
  };
  adders[Random::Range(0, static_cast<int>(std::size(adders)))](object);
}

/// Counts the physics steps of each frame the runtime runs.
class StepCounter : public RuntimeSystem {
 public:
  void SimulateStep(float) override { ++Steps.back(); }
  std::vector<int> Steps;
};

/// A runtime of its own with an empty live scene, seeded as a test fixture is.
class IsolatedRun {
 public:
  explicit IsolatedRun(std::uint32_t seed) {
    Random::Seed(seed);
    Platform::SetDataFolderOverride(_dataFolder);
    _runtime = std::make_unique<Engine::Runtime>();
    SceneManager::Register("Walks", [](Scene&) {});
    SceneManager::Load("Walks");
  }
  ~IsolatedRun() {
    _runtime.reset();
    Platform::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
  }
  IsolatedRun(const IsolatedRun&) = delete;
  IsolatedRun& operator=(const IsolatedRun&) = delete;

  Engine::Runtime& Runtime() { return *_runtime; }

 private:
  std::filesystem::path _dataFolder = TestSupport::MakeTempFolder();
  std::unique_ptr<Engine::Runtime> _runtime;
};

constexpr int FramesPerRun = 40;
constexpr float FrameSeconds = 0.037f;  // one or two physics steps a frame

/// A random scene of objects, children and probes, some disabled or inactive.
void BuildScene(World& world) {
  for (int i = 0; i < 40; ++i) {
    SceneObject* parent = i > 0 && Random::Range(0, 3) == 0 ? Pick(world.Objects) : nullptr;
    SceneObject& object = parent != nullptr ? parent->CreateChild("Child") : SceneObject::Create("Root");
    world.Objects.emplace_back(&object);
    for (int count = Random::Range(1, 4); count > 0; --count) {
      AddRandomProbe(object);
      if (Random::Range(0, 6) == 0) world.Probes.back()->SetEnabled(false);
    }
    if (Random::Range(0, 8) == 0) object.SetActive(false);
  }
}

/// The journal of a run on the runtime's own frame, with the physics steps each frame ran.
std::vector<std::string> RunWithRuntime(std::uint32_t seed, std::vector<int>& steps) {
  World world;
  TheWorld = &world;
  {
    IsolatedRun run(seed);
    StepCounter counter;
    run.Runtime().AddSystem(counter);
    BuildScene(world);
    for (int frame = 0; frame < FramesPerRun; ++frame) {
      counter.Steps.push_back(0);
      run.Runtime().Tick(FrameSeconds);
      world.Journal.push_back("|");
    }
    run.Runtime().RemoveSystem(counter);
    steps = counter.Steps;
  }
  TheWorld = nullptr;
  return world.Journal;
}

/// The same run on the frame that walks every component.
std::vector<std::string> RunWithFullWalks(std::uint32_t seed, const std::vector<int>& steps) {
  World world;
  TheWorld = &world;
  {
    IsolatedRun run(seed);
    BuildScene(world);
    for (int frameSteps : steps) {
      TestSupport::RunFullWalkFrame(frameSteps);
      world.Journal.push_back("|");
    }
  }
  TheWorld = nullptr;
  return world.Journal;
}

TEST(FrameHookWalk, CallsTheHooksInTheOrderOfTheFullWalk) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<int> steps;
    const std::vector<std::string> perHook = RunWithRuntime(seed, steps);
    const std::vector<std::string> full = RunWithFullWalks(seed, steps);
    ASSERT_EQ(perHook, full);
  }
}

/// The registered components each frame hook's walk visits, with the transforms left out.
int VisitedProbes(FrameHook hook) {
  int visited = 0;
  ComponentRegistry::ForEachWith(
      hook, [&visited](Component& component) { visited += dynamic_cast<Transform*>(&component) == nullptr ? 1 : 0; });
  return visited;
}

TEST(FrameHookWalk, EachHookWalksOnlyTheTypesThatOverrideIt) {
  World world;
  TheWorld = &world;
  {
    IsolatedRun run(1);
    SceneObject& object = SceneObject::Create("Probes");
    AddProbe<Probe>(object);
    AddProbe<WithFixedStep<Probe>>(object);
    AddProbe<WithLateFrame<WithFrame<Probe>>>(object);
    AddProbe<HiddenFrameProbe>(object);
    Instantiate(object);  // copies keep the hooks of their type
    int transforms = 0;
    ComponentRegistry::ForEach(
        [&transforms](Component& component) { transforms += dynamic_cast<Transform*>(&component) != nullptr ? 1 : 0; });
    EXPECT_EQ(transforms, 2);
    EXPECT_EQ(VisitedProbes(FrameHook::FixedStep), 2);
    EXPECT_EQ(VisitedProbes(FrameHook::Frame), 4);
    EXPECT_EQ(VisitedProbes(FrameHook::LateFrame), 2);
    int transformsWalked = 0;
    for (FrameHook hook : {FrameHook::FixedStep, FrameHook::Frame, FrameHook::LateFrame}) {
      ComponentRegistry::ForEachWith(hook, [&transformsWalked](Component& component) {
        transformsWalked += dynamic_cast<Transform*>(&component) != nullptr ? 1 : 0;
      });
    }
    EXPECT_EQ(transformsWalked, 0);
  }
  TheWorld = nullptr;
}

}  // namespace
