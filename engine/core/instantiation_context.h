#pragma once

#include <unordered_map>
#include <unordered_set>

namespace Engine {

class Object;
class RefBase;

/// The map of one instantiation from source objects to their copies. While it is current, every
/// reference copied from one that points at a source object is tracked; `Finish` points the
/// tracked references at the copies. Contexts do not nest: instantiating from a hook that runs
/// inside another instantiation is not possible, because hooks run only after `Finish`.
class InstantiationContext {
 public:
  InstantiationContext();
  ~InstantiationContext();
  InstantiationContext(const InstantiationContext&) = delete;
  InstantiationContext& operator=(const InstantiationContext&) = delete;

  static InstantiationContext* Current();

  void AddSource(const Object* source);
  void MapCopy(const Object* source, Object* copy);
  bool IsSource(const Object* object) const;
  Object* CopyOf(const Object* source) const;

  void Track(RefBase* reference);
  void Untrack(RefBase* reference);

  /// Retargets every tracked reference at the copy of its target and ends the context.
  void Finish();

 private:
  std::unordered_map<const Object*, Object*> _copies;
  std::unordered_set<RefBase*> _tracked;
  InstantiationContext* _previous = nullptr;
  bool _finished = false;
};

}  // namespace Engine
