#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/particles/particle_collision_event.h"
#include "engine/particles/particle_collision_listener.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_stopped_listener.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

namespace TestSupport {

/// Notes every particle collision callback as the other object's name and fetches its records.
class CollisionRecorder : public Engine::Component, public Engine::ParticleCollisionListener {
 public:
  std::vector<std::string> Others;
  std::vector<Engine::ParticleCollisionEvent> Events;
  bool Throw = false;

  void OnParticleCollision(Engine::SceneObject& other) override {
    Others.push_back(other.Name());
    GetComponent<Engine::ParticleSystem>()->GetCollisionEvents(other, Events);
    if (Throw) throw std::runtime_error("collision listener failed");
  }
};

/// Counts the stop callbacks it hears.
class StopRecorder : public Engine::Component, public Engine::ParticleSystemStoppedListener {
 public:
  int Calls = 0;
  bool Throw = false;

  void OnParticleSystemStopped() override {
    ++Calls;
    if (Throw) throw std::runtime_error("stop listener failed");
  }
};

/// A runtime whose frames are one physics step (0.02 s) each, with a helper that makes a quiet
/// particle system: no emission by rate, no spread, particles that stand still and live long.
class ParticleFixture : public RuntimeFixture {
 public:
  static constexpr float Step = 0.02f;

  Engine::ParticleSystem& QuietSystem(Engine::Vector3 position = {0, 0, 0}, const std::string& name = "Effect") {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& system = object.AddComponent<Engine::ParticleSystem>();
    system.Main().StartLifetime = Engine::MinMaxFloat::Constant(100);
    system.Main().StartSpeed = Engine::MinMaxFloat::Constant(0);
    system.Emission().RateOverTime = 0;
    system.Shape().Enabled = false;
    return system;
  }

  Engine::BoxCollider& Box(Engine::Vector3 position, Engine::Vector3 size, const std::string& name = "Box") {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    return box;
  }

  void Steps(int count) { Frames(count, Step); }
};

}  // namespace TestSupport
