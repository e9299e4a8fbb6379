#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Object;

namespace Detail {
/// Shared between an object and every reference to it; `Target` turns null when the object is destroyed.
struct Liveness {
  Object* Target = nullptr;
};

/// The registry's list of the live objects of one dynamic type.
struct TypeBucket;
}  // namespace Detail

/// A static type the registry can be searched for: its identity and the test of whether an
/// object's dynamic type is it or derives from it.
struct SearchedType {
  std::type_index Type;
  bool (*Matches)(const Object* object);

  template <class T>
  static SearchedType Of() {
    return {typeid(T), [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
  }
};

/// Base of scene objects, components, data assets and resources. Every object has a name and a
/// creation number that orders it among all objects made in this process.
///
/// Objects are never assigned: a copy (made only by instantiation) is a new object with the same
/// name and a new identity.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// The order objects were created in; later objects have larger numbers.
  std::uint64_t CreationNumber() const { return _creationNumber; }

  /// True once `Destroy` was asked for, also while the destruction still waits for the frame's end.
  bool IsDestroyPending() const { return _destroyPending; }

  /// Every object that has not been destroyed yet, in creation order.
  static std::vector<Object*> AllObjects();

  /// The objects of `AllObjects` whose dynamic type is the searched type or derives from it, in
  /// creation order. Walks only the objects of matching dynamic types: an object is filed under its
  /// dynamic type when the first search after its construction runs (so a search must not run
  /// from inside the constructor of an object it could find).
  static std::vector<Object*> AllObjectsOfType(const SearchedType& type);

  /// Destroys at the end of the current frame (at once when no frame is running). A scene object
  /// takes its children and components with it. Null and already pending objects are ignored.
  static void Destroy(Object* object);

  /// Destroys at once, running the destruction hooks. Meant for owners and for shutdown.
  static void DestroyImmediately(Object* object);

  const std::shared_ptr<Detail::Liveness>& LivenessToken() const { return _liveness; }

 protected:
  explicit Object(std::string name = {});
  Object(const Object& other);

  /// Owner-specific destruction: run hooks, detach, free. The base only marks the object destroyed
  /// (its owner, such as the asset store, frees the memory later).
  virtual void DestroyNow();

  /// After this, every Ref to the object reads null.
  void MarkDestroyed();

 private:
  void Register();

  friend class ObjectRegistry;

  std::string _name;
  std::uint64_t _creationNumber = 0;
  bool _destroyPending = false;
  std::shared_ptr<Detail::Liveness> _liveness;
  Detail::TypeBucket* _typeBucket = nullptr;
};

}  // namespace Engine
