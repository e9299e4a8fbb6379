#pragma once

// World values worked out by walking up the hierarchy on every read, from the local values alone,
// as Transform did before it kept them: what every kept value must equal exactly, and the reference
// the transform benchmark times.

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/transform.h"

namespace TestSupport {

inline Engine::Matrix4 WalkedLocalToWorld(const Engine::Transform& transform) {
  const Engine::Matrix4 local = glm::translate(Engine::Matrix4(1.0f), transform.LocalPosition()) *
                                glm::mat4_cast(transform.LocalRotation()) *
                                glm::scale(Engine::Matrix4(1.0f), transform.LocalScale());
  const Engine::Transform* parent = transform.Parent();
  return parent == nullptr ? local : WalkedLocalToWorld(*parent) * local;
}

inline Engine::Vector3 WalkedPosition(const Engine::Transform& transform) {
  const Engine::Transform* parent = transform.Parent();
  return parent == nullptr
             ? transform.LocalPosition()
             : Engine::Vector3(WalkedLocalToWorld(*parent) * Engine::Vector4(transform.LocalPosition(), 1.0f));
}

inline Engine::Quaternion WalkedRotation(const Engine::Transform& transform) {
  const Engine::Transform* parent = transform.Parent();
  return parent == nullptr ? transform.LocalRotation() : WalkedRotation(*parent) * transform.LocalRotation();
}

inline Engine::Vector3 WalkedLossyScale(const Engine::Transform& transform) {
  const Engine::Transform* parent = transform.Parent();
  return parent == nullptr ? transform.LocalScale() : WalkedLossyScale(*parent) * transform.LocalScale();
}

}  // namespace TestSupport
