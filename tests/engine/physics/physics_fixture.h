#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/runtime_fixture.h"

namespace TestSupport {

/// A runtime with helpers that place colliders and bodies in the test scene and run physics
/// steps of 0.02 s (one step per frame).
class PhysicsFixture : public RuntimeFixture {
 public:
  static constexpr float Step = 0.02f;

  Engine::SceneObject& Place(const std::string& name, Engine::Vector3 position) {
    Engine::SceneObject& object = TestScene().CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
  }

  Engine::BoxCollider& Box(Engine::Vector3 position, Engine::Vector3 size = {1, 1, 1},
                           const std::string& name = "Box") {
    auto& box = Place(name, position).AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    return box;
  }

  Engine::SphereCollider& Sphere(Engine::Vector3 position, float radius, const std::string& name = "Sphere") {
    auto& sphere = Place(name, position).AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }

  /// A dynamic body of one unit cube.
  Engine::RigidBody& CubeBody(Engine::Vector3 position, const std::string& name = "Body") {
    Engine::SceneObject& object = Place(name, position);
    object.AddComponent<Engine::BoxCollider>();
    return object.AddComponent<Engine::RigidBody>();
  }

  void Steps(int count) { Frames(count, Step); }
};

}  // namespace TestSupport
