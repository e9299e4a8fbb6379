/*
 * Copies a scene object with its whole subtree and puts the copy into a scene. Both functions here
 * lead to CopyPlaced, which registers the sources, lets CloneTree build a detached copy, resolves
 * references through the context, attaches the tree and places it. Hooks come last, through
 * RefreshSubtree, so they meet a finished copy.
 */
#include "engine/scene/instantiate.h"

#include "engine/core/errors.h"
#include "engine/core/instantiation_context.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace Engine {

SceneObject& Instantiate(const SceneObject& source, Transform* parent, bool worldPositionStays) {
  return Instantiation::CopyPlaced(source, parent, worldPositionStays, nullptr, nullptr, nullptr);
}

SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation, Transform* parent) {
  const Instantiation::Placement placement{position, rotation};
  return Instantiation::CopyPlaced(source, parent, false, &placement, nullptr, nullptr);
}

// A non-null placement is in world space and takes precedence over worldPositionStays. When wanted
// and wantedCopy are both given, the counterpart of wanted is stored before any hook of the copy
// runs.
SceneObject& Instantiation::CopyPlaced(const SceneObject& source, Transform* parent, bool worldPositionStays,
                                       const Placement* placement, const Object* wanted, Object** wantedCopy) {
  Scene* scene = parent != nullptr ? parent->GetSceneObject().GetScene() : SceneManager::ActiveScene();
  if (scene == nullptr) throw InvalidOperationError("Nothing can be instantiated before a scene is loaded.");
  const Vector3 sourcePosition = source.GetTransform().Position();
  const Quaternion sourceRotation = source.GetTransform().Rotation();

  InstantiationContext context;
  SceneObject& mutableSource = const_cast<SceneObject&>(source);
  // The whole subtree is registered before the first clone, because a component near the root may
  // refer to an object deeper down.
  for (SceneObject* object : mutableSource.Subtree()) {
    context.AddSource(object);
    for (const auto& component : object->Components()) context.AddSource(component.get());
  }
  std::unique_ptr<SceneObject> tree = CloneTree(source, context);
  context.Finish();
  if (wanted != nullptr && wantedCopy != nullptr) *wantedCopy = context.CopyOf(wanted);

  // Taken before the tree is moved away; the move passes on ownership and leaves the object at the
  // same address.
  SceneObject& copy = *tree;
  if (parent != nullptr) {
    parent->GetSceneObject().AttachAsChild(std::move(tree));
  } else {
    scene->AdoptRoot(std::move(tree));
  }
  Transform& transform = copy.GetTransform();
  // World values can only be applied once the parent is known. With a source root at (3,0,0) and
  // an unrotated, unscaled parent at (10,0,0), the copied local values give (13,0,0), and
  // worldPositionStays brings the copy back to (3,0,0).
  if (placement != nullptr) {
    transform.SetPosition(placement->Position);
    transform.SetRotation(placement->Rotation);
  } else if (parent != nullptr && worldPositionStays) {
    transform.SetPosition(sourcePosition);
    transform.SetRotation(sourceRotation);
  }
  copy.RefreshSubtree();
  return copy;
}

std::unique_ptr<SceneObject> Instantiation::CloneTree(const SceneObject& source, InstantiationContext& context) {
  auto copy = std::unique_ptr<SceneObject>(new SceneObject(source.Name()));
  copy->_tag = source._tag;
  copy->_layer = source._layer;
  copy->_activeSelf = source._activeSelf;
  context.MapCopy(&source, copy.get());

  const Transform& sourceTransform = source.GetTransform();
  Transform& transform = copy->GetTransform();
  transform.SetLocalPosition(sourceTransform.LocalPosition());
  transform.SetLocalRotation(sourceTransform.LocalRotation());
  transform.SetLocalScale(sourceTransform.LocalScale());
  context.MapCopy(&sourceTransform, &transform);

  // Slot 0 is the Transform, which the new object already has and whose values were set above, so
  // cloning begins at 1.
  for (std::size_t i = 1; i < source._components.size(); ++i) {
    const Component& component = *source._components[i];
    std::unique_ptr<Component> cloned = component._clone(component);
    // The copy constructor leaves the owner null, so it is set here.
    cloned->_owner = copy.get();
    context.MapCopy(&component, cloned.get());
    copy->_components.push_back(std::move(cloned));
  }
  for (const auto& child : source._children) {
    std::unique_ptr<SceneObject> childCopy = CloneTree(*child, context);
    childCopy->LinkParent(copy.get());
    copy->_children.push_back(std::move(childCopy));
  }
  return copy;
}

}  // namespace Engine
