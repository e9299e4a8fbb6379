/*
 * Turns local placements into world placements and back, and edits the hierarchy. The setters all
 * end in a local value, which marks the cached world values of the transform and those below it
 * stale; the next read works them out, pulling in the parents' values first. The cache rests on
 * one rule: a fresh transform has only fresh transforms above it. Reads may run on several
 * threads, where one claims the work and the others wait. SetParent moves the owning scene object
 * and can restore the world placement afterwards.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <thread>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// The parent and the cached values are left at their defaults, so the copy starts stale and
// without a parent.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

// Only the thread that swaps Stale for Computing gets true, and it must store Fresh afterwards or
// the waiting threads never go on. Waiting cannot form a circle, because a computing transform
// waits only on those above it.
bool Transform::ClaimRefresh(std::atomic<CacheState>& state) {
  CacheState expected = CacheState::Stale;
  if (state.compare_exchange_strong(expected, CacheState::Computing, std::memory_order_acquire)) return true;
  // Another thread is working it out from the same values: a short wait.
  while (state.load(std::memory_order_acquire) != CacheState::Fresh) std::this_thread::yield();
  return false;
}

const Transform::WorldPlacement& Transform::RefreshWorld() const {
  if (ClaimRefresh(_worldState)) {
    _world = ComputeWorld();
    // Stored after the value is written. The release pairs with the acquire in World, so a thread
    // that sees Fresh also sees the finished placement.
    _worldState.store(CacheState::Fresh, std::memory_order_release);
  }
  return _world;
}

Transform::WorldPlacement Transform::ComputeWorld() const {
  // Read from right to left: scale, then rotate, then move.
  const Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                        glm::scale(Matrix4(1.0f), _localScale);
  const Transform* parent = Parent();
  if (parent == nullptr) return WorldPlacement{local, _localPosition, _localRotation, _localScale};
  const WorldPlacement& above = parent->World();
  // With an unrotated parent at (10, 0, 0) and scale 2, a local position of (1, 0, 0) gives 10 + 2
  // * 1, so (12, 0, 0). Rotation and scale are combined on their own and not read back out of the
  // matrix.
  return WorldPlacement{above.LocalToWorld * local, Vector3(above.LocalToWorld * Vector4(_localPosition, 1.0f)),
                        above.Rotation * _localRotation, above.LossyScale * _localScale};
}

void Transform::InvalidateWorld() {
  // A plain load first: a transform set again and again while stale (a crowd's write-back sets
  // each value separately) then costs no locked exchange.
  if (_worldState.load(std::memory_order_relaxed) == CacheState::Stale) return;
  // If two threads reach the same transform, only the one that finds it not yet stale goes on to
  // the children.
  if (_worldState.exchange(CacheState::Stale, std::memory_order_relaxed) == CacheState::Stale) return;
  _inverseState.store(CacheState::Stale, std::memory_order_relaxed);
  for (const auto& child : GetSceneObject().Children()) child->GetTransform().InvalidateWorld();
}

Vector3 Transform::LocalEulerAngles() const { return ToEuler(_localRotation); }

void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = Parent();
  // The reverse of the sum in ComputeWorld: under a parent at (10, 0, 0) with scale 2, world (12,
  // 0, 0) becomes local (1, 0, 0).
  SetLocalPosition(parent == nullptr ? position : parent->InverseTransformPoint(position));
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = Parent();
  // Takes the parent's turn off the left: under a parent turned 30 degrees about y, a world turn
  // of 90 degrees about y is stored as 60. Normalizing keeps rounding errors from building up.
  SetLocalRotation(parent == nullptr ? rotation : glm::normalize(glm::inverse(parent->Rotation()) * rotation));
}

Vector3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }
Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }

Matrix4 Transform::WorldToLocalMatrix() const {
  if (_inverseState.load(std::memory_order_acquire) != CacheState::Fresh && ClaimRefresh(_inverseState)) {
    // Worked out only on demand, so transforms that never need it skip the matrix inverse. Reading
    // the matrix first makes the world values fresh, so a fresh inverse implies a fresh world
    // state; the early return in InvalidateWorld relies on that.
    _worldToLocal = glm::inverse(LocalToWorldMatrix());
    _inverseState.store(CacheState::Fresh, std::memory_order_release);
  }
  return _worldToLocal;
}

Vector3 Transform::TransformPoint(Vector3 point) const { return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return glm::inverse(Rotation()) * direction; }

Vector3 Transform::TransformVector(Vector3 vector) const {
  // A fourth component of 0 leaves the translation out, where TransformPoint uses 1 to include it.
  return Vector3(LocalToWorldMatrix() * Vector4(vector, 0.0f));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion turn = Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
    // about the world axes.
    SetLocalRotation(glm::normalize(_localRotation * turn));
  } else {
    SetRotation(glm::normalize(turn * Rotation()));
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  const Quaternion turn = AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(glm::normalize(_localRotation * turn));
  } else {
    SetRotation(glm::normalize(turn * Rotation()));
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // Turns the offset from the point and adds it back: from (2, 0, 0), half a turn about y around
  // (1, 0, 0) turns the offset (1, 0, 0) into (-1, 0, 0) and ends at the origin.
  SetPosition(point + turn * (Position() - point));
  SetRotation(glm::normalize(turn * Rotation()));
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 direction = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(direction, direction) > 0.0f) SetRotation(LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& self = GetSceneObject();
  if (parent == Parent()) return;
  // Tested before anything is detached, so a refused call leaves the hierarchy unchanged.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    throw InvalidOperationError("A transform cannot become a child of itself or of its own children.");
  }
  // Read while the old parent is still linked; after the move these would follow from the new one.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  Scene* scene = self.GetScene();
  std::unique_ptr<SceneObject> moved = self.DetachFromOwner();
  if (parent != nullptr) {
    parent->GetSceneObject().AttachAsChild(std::move(moved));
  } else {
    scene->AdoptRoot(std::move(moved));
  }
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent == nullptr ? Vector3(1, 1, 1) : parent->LossyScale();
    // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
    // parent's scale is 0 no local value can restore it, so the world value is stored undivided.
    SetLocalScale(Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                          parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                          parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
  }
  // Linking a parent only marks the cache stale. Without this, a move that keeps the local values
  // would not move ChangeCount on.
  NoteChange();
  // Last, so that hooks set off by the new parent's active state see the final placement.
  self.RefreshSubtree();
}

std::size_t Transform::ChildCount() const { return GetSceneObject().Children().size(); }

Transform& Transform::GetChild(std::size_t index) const {
  const auto& children = GetSceneObject().Children();
  if (index >= children.size()) throw ArgumentOutOfRangeError("Transform child index out of bounds.");
  return children[index]->GetTransform();
}

std::vector<Transform*> Transform::Children() const {
  std::vector<Transform*> children;
  // A list of its own, so a caller may reparent children while going through it.
  for (const auto& child : GetSceneObject().Children()) children.push_back(&child->GetTransform());
  return children;
}

Transform* Transform::Find(std::string_view name) const {
  for (const auto& child : GetSceneObject().Children()) {
    if (child->Name() == name) return &child->GetTransform();
  }
  return nullptr;
}

Transform& Transform::Root() {
  Transform* root = this;
  while (Transform* parent = root->Parent()) root = parent;
  return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at the transform itself, so a transform counts as its own child here.
  for (const Transform* current = this; current != nullptr; current = current->Parent()) {
    if (current == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::SiblingIndex() const {
  const SceneObject& self = GetSceneObject();
  const auto& siblings = self.Parent() != nullptr ? self.Parent()->Children() : self.GetScene()->_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &self) return i;
  }
  return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  SceneObject& self = GetSceneObject();
  auto& siblings = self.Parent() != nullptr ? self.Parent()->_children : self.GetScene()->_roots;
  const std::size_t from = SiblingIndex();
  // The index is the final place, and one past the end means last. Moving B in A, B, C, D to 3
  // first leaves A, C, D and then gives A, C, D, B.
  const std::size_t to = std::min(index, siblings.size() - 1);
  auto moved = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

}  // namespace Engine
