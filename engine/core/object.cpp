#include "engine/core/object.h"

#include <map>

#include "engine/core/destruction_queue.h"

namespace Engine {
namespace {

struct Registry {
  std::uint64_t NextNumber = 1;
  std::map<std::uint64_t, Object*> Live;
};

// Never destroyed: objects held by other statics (the asset store's) go at the program's exit,
// in an order nothing fixes, and each one still deregisters.
Registry& TheRegistry() {
  static Registry* const registry = new Registry;
  return *registry;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) { Register(); }

Object::Object(const Object& other) : _name(other._name) { Register(); }

Object::~Object() { MarkDestroyed(); }

void Object::Register() {
  Registry& registry = TheRegistry();
  _creationNumber = registry.NextNumber++;
  _liveness = std::make_shared<Detail::Liveness>(Detail::Liveness{this});
  registry.Live.emplace(_creationNumber, this);
}

void Object::MarkDestroyed() {
  _destroyPending = true;
  if (_liveness && _liveness->Target != nullptr) {
    _liveness->Target = nullptr;
    TheRegistry().Live.erase(_creationNumber);
  }
}

std::vector<Object*> Object::AllObjects() {
  std::vector<Object*> objects;
  objects.reserve(TheRegistry().Live.size());
  for (const auto& entry : TheRegistry().Live) objects.push_back(entry.second);
  return objects;
}

void Object::Destroy(Object* object) {
  if (object == nullptr || object->_destroyPending) return;
  object->_destroyPending = true;
  if (!DestructionQueue::Defer(object)) object->DestroyNow();
}

void Object::DestroyImmediately(Object* object) {
  if (object == nullptr || object->_liveness->Target == nullptr) return;
  object->_destroyPending = true;
  object->DestroyNow();
}

void Object::DestroyNow() { MarkDestroyed(); }

}  // namespace Engine
