#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Deep copies of scene objects. A copy carries every component with its field values and bound
/// listeners; references that pointed inside the source point into the copy, all others stay.
/// When the copy lands in a live scene its active components get `onCreate` and `onEnable`
/// before the call returns (`onStart` comes before their first frame).
///
/// This one copies under `parent` (null: a root of the active scene). With `worldPositionStays`
/// the copy takes the source's world placement, otherwise its local values.
SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr, bool worldPositionStays = false);
/// A copy at a world position and rotation.
SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// The copy of `source`'s object, returning the copy of `source` itself.
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& source, Transform* parent = nullptr, bool worldPositionStays = false);

/// The copying behind `Instantiate`; only `Instantiate` reaches it.
class Instantiation {
  friend SceneObject& Instantiate(const SceneObject& source, Transform* parent, bool worldPositionStays);
  friend SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation, Transform* parent);
  template <class T>
    requires std::is_base_of_v<Component, T>
  friend T& Instantiate(const T& source, Transform* parent, bool worldPositionStays);

  struct Placement {
    Vector3 Position;
    Quaternion Rotation;
  };

  static SceneObject& CopyPlaced(const SceneObject& source, Transform* parent, bool worldPositionStays,
                                 const Placement* placement, const Object* wanted, Object** wantedCopy);
  static std::unique_ptr<SceneObject> CloneTree(const SceneObject& source, class InstantiationContext& context);
};

template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& source, Transform* parent, bool worldPositionStays) {
  Object* copy = nullptr;
  Instantiation::CopyPlaced(source.GetSceneObject(), parent, worldPositionStays, nullptr, &source, &copy);
  return static_cast<T&>(*copy);
}

}  // namespace Engine
