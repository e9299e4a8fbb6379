// The mover on many threads, capture and write-back included, against the straightforward move
// of the same crowd on one thread: positions, rotations and recorded positions must be the same
// bits after many steps, whatever the crowd's hierarchy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crowd/unit_job_system.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/jobs/parallel_for_transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector_math.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

using Engine::Transform;
using Engine::Vector3;

namespace {

struct PlannedMove {
  Engine::Vector3 LocalPosition{0, 0, 0};
  Engine::Quaternion LocalRotation = Engine::QuaternionIdentity();
  Engine::Vector3 Recorded{0, 0, 0};
};

Engine::Vector3 ToLocal(const Engine::Transform* parent, Engine::Vector3 world) {
  return parent == nullptr ? world : Engine::Vector3(parent->WorldToLocalMatrix() * Engine::Vector4(world, 1.0f));
}

Engine::Vector3 ToWorld(const Engine::Transform* parent, Engine::Vector3 local) {
  return parent == nullptr ? local : Engine::Vector3(parent->LocalToWorldMatrix() * Engine::Vector4(local, 1.0f));
}

PlannedMove Plan(const Engine::Transform& unit, bool done, bool dead, float deltaTime, float speed) {
  const Engine::Transform* parent = unit.Parent();
  PlannedMove move{unit.LocalPosition(), unit.LocalRotation(), {}};
  const Engine::Vector3 position = ToWorld(parent, move.LocalPosition);
  if (dead) {
    move.Recorded = position;
    return move;
  }
  if (!done) {
    move.LocalPosition = ToLocal(parent, position + Engine::Vector3(0, 1, 0) * (speed * deltaTime));
  } else {
    const Engine::Vector3 moved = Engine::MoveTowards(position, Engine::Vector3(0, 0, 0), 2 * speed * deltaTime);
    move.LocalPosition = ToLocal(parent, moved);
    const Engine::Vector3 away(moved.x, 0, moved.z);
    if (away != Engine::Vector3(0, 0, 0)) {
      const Engine::Quaternion facing = Engine::LookRotation(away);
      move.LocalRotation = parent == nullptr ? facing : glm::normalize(glm::inverse(parent->Rotation()) * facing);
    }
  }
  move.Recorded = ToWorld(parent, move.LocalPosition);
  return move;
}

/// The crowd's move done the straightforward way on the calling thread: every unit's new local
/// values are worked out from where everything was before the step (a parent moved in the same
/// step still counts where it was), then all are written. Returns each unit's recorded position.
std::vector<Engine::Vector3> MoveCrowdPlainly(const std::vector<Engine::Transform*>& units,
                                              const std::vector<bool>& done, const std::vector<bool>& dead,
                                              float deltaTime, float speed = UnitJobSystem::UnitSpeed) {
  std::vector<PlannedMove> moves;
  moves.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) moves.push_back(Plan(*units[i], done[i], dead[i], deltaTime, speed));
  std::vector<Engine::Vector3> recorded;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (!dead[i]) {
      units[i]->SetLocalPosition(moves[i].LocalPosition);
      if (done[i]) units[i]->SetLocalRotation(moves[i].LocalRotation);
    }
    recorded.push_back(moves[i].Recorded);
  }
  return recorded;
}

/// How the units of a crowd hang in the scene.
enum class Layout {
  /// Every unit a root, as spawned.
  Roots,
  /// Under one turned, scaled and moved parent that is not a unit itself.
  UnderOneParent,
  /// Roots, children of an outside parent, and units whose parent is another unit.
  Nested,
};

/// One crowd moved by the mover and its twin moved plainly, from the same start.
class UnitJobSystemParallelTest : public TestSupport::RuntimeFixture, public ::testing::WithParamInterface<Layout> {
 public:
  static constexpr int Count = 6000;

  void SetUp() override {
    TestSupport::RuntimeFixture::SetUp();
    Engine::Random::Seed(1234);
    Engine::SceneObject& holder = TestScene().CreateObject("Holder");
    holder.GetTransform().SetPosition({3, -2, 7});
    holder.GetTransform().SetRotation(Engine::Euler({10, 35, -5}));
    holder.GetTransform().SetLocalScale({1.5f, 0.75f, 2});
    Engine::SceneObject& twinHolder = Engine::Instantiate(holder);
    for (int i = 0; i < Count; ++i) {
      const Vector3 start(Engine::Random::Range(-40.0f, 40.0f), Engine::Random::Range(-5.0f, 5.0f),
                          Engine::Random::Range(-40.0f, 40.0f));
      Moved.push_back(&MakeUnit(i, holder, Moved, start));
      Plain.push_back(&MakeUnit(i, twinHolder, Plain, start));
      Done.push_back(i % 3 == 0);
      Dead.push_back(i % 7 == 1);
    }
    std::vector<Engine::Ref<Transform>> units(Moved.begin(), Moved.end());
    System = &TestScene().CreateObject("Mover").AddComponent<UnitJobSystem>();
    System->Initialize(Count, {}, units);
    for (int i = 0; i < Count; ++i) {
      System->isDone[i] = Done[static_cast<std::size_t>(i)];
      System->isDead[i] = Dead[static_cast<std::size_t>(i)];
    }
  }

  Transform& MakeUnit(int i, Engine::SceneObject& holder, const std::vector<Transform*>& earlier, Vector3 start) {
    Engine::SceneObject* parent = nullptr;
    if (GetParam() == Layout::UnderOneParent || (GetParam() == Layout::Nested && i % 4 == 1)) parent = &holder;
    if (GetParam() == Layout::Nested && i % 4 == 2)
      parent = &earlier[static_cast<std::size_t>(i - 1)]->GetSceneObject();
    Engine::SceneObject& unit = parent == nullptr ? TestScene().CreateObject("Unit") : parent->CreateChild("Unit");
    unit.GetTransform().SetPosition(start);
    return unit.GetTransform();
  }

  std::vector<Transform*> Moved, Plain;
  std::vector<bool> Done, Dead;
  UnitJobSystem* System = nullptr;
};

TEST_P(UnitJobSystemParallelTest, ManyStepsOnAllThreadsGiveTheSameBitsAsThePlainMove) {
  const float steps[] = {1.0f / 60, 1.0f / 30, 0.25f, 1.0f / 144};
  for (int step = 0; step < 40; ++step) {
    const float deltaTime = steps[step % 4];
    System->MoveUnits(deltaTime, Engine::ParallelForTransform::AllThreads);
    const std::vector<Vector3> recorded = MoveCrowdPlainly(Plain, Done, Dead, deltaTime);
    for (int i = 0; i < Count; ++i) {
      const auto u = static_cast<std::size_t>(i);
      ASSERT_EQ(Moved[u]->LocalPosition(), Plain[u]->LocalPosition()) << "unit " << i << " step " << step;
      ASSERT_EQ(Moved[u]->LocalRotation(), Plain[u]->LocalRotation()) << "unit " << i << " step " << step;
      ASSERT_EQ(System->_positions[i], recorded[u]) << "unit " << i << " step " << step;
    }
  }
}

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) {
  switch (info.param) {
    case Layout::Roots:
      return "Roots";
    case Layout::UnderOneParent:
      return "UnderOneParent";
    case Layout::Nested:
      return "Nested";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Layouts, UnitJobSystemParallelTest,
                         ::testing::Values(Layout::Roots, Layout::UnderOneParent, Layout::Nested), LayoutName);

}  // namespace
