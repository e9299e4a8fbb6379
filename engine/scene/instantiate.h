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
class Instantiation {
 public:
  /// A root copy in the active scene, keeping the source's local placement.
  static SceneObject& Copy(const SceneObject& source);
  /// A copy under `parent` (null: the active scene's root). With `worldPositionStays` the copy
  /// takes the source's world placement, otherwise its local values.
  static SceneObject& Copy(const SceneObject& source, Transform* parent, bool worldPositionStays = false);
  /// A copy at a world position and rotation.
  static SceneObject& Copy(const SceneObject& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

  /// The copy of `source`'s object, returning the copy of `source` itself.
  template <class T>
  static T& CopyComponent(const T& source, Transform* parent = nullptr, bool worldPositionStays = false) {
    Object* copy = nullptr;
    CopyPlaced(source.GetSceneObject(), parent, worldPositionStays, nullptr, &source, &copy);
    return static_cast<T&>(*copy);
  }

 private:
  struct Placement {
    Vector3 Position;
    Quaternion Rotation;
  };

  static SceneObject& CopyPlaced(const SceneObject& source, Transform* parent, bool worldPositionStays,
                                 const Placement* placement, const Object* wanted, Object** wantedCopy);
  static std::unique_ptr<SceneObject> CloneTree(const SceneObject& source, class InstantiationContext& context);
};

/// Shorthands for game code.
inline SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr, bool worldPositionStays = false) {
  return Instantiation::Copy(source, parent, worldPositionStays);
}
inline SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                                Transform* parent = nullptr) {
  return Instantiation::Copy(source, position, rotation, parent);
}
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& source, Transform* parent = nullptr, bool worldPositionStays = false) {
  return Instantiation::CopyComponent(source, parent, worldPositionStays);
}

}  // namespace Engine
