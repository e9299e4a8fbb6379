#include "engine/core/object.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/destruction_queue.h"

namespace Engine {

namespace Detail {

/// Live objects in creation order. A removed object leaves a hole that later removals sweep, so
/// removing stays cheap however many objects the list holds.
struct TypeBucket {
  struct Entry {
    std::uint64_t Number;
    Object* Target;
  };

  std::vector<Entry> Entries;
  std::size_t Holes = 0;

  void Append(Object* object) { Entries.push_back({object->CreationNumber(), object}); }

  void Remove(std::uint64_t number) {
    const auto found = std::lower_bound(Entries.begin(), Entries.end(), number,
                                        [](const Entry& entry, std::uint64_t key) { return entry.Number < key; });
    if (found == Entries.end() || found->Number != number || found->Target == nullptr) return;
    found->Target = nullptr;
    if (++Holes * 2 > Entries.size()) Sweep();
  }

  std::size_t LiveCount() const { return Entries.size() - Holes; }

  Object* FirstLive() const {
    for (const Entry& entry : Entries) {
      if (entry.Target != nullptr) return entry.Target;
    }
    return nullptr;
  }

  void Sweep() {
    std::erase_if(Entries, [](const Entry& entry) { return entry.Target == nullptr; });
    Holes = 0;
  }
};

}  // namespace Detail

/// Every live object by creation number, and the same objects filed by dynamic type so that a
/// search by type walks only what it can find.
class ObjectRegistry {
 public:
  // Never destroyed: objects held by other statics (the asset store's) go at the program's exit,
  // in an order nothing fixes, and each one still deregisters.
  static ObjectRegistry& Instance() {
    static ObjectRegistry* const registry = new ObjectRegistry;
    return *registry;
  }

  void Add(Object* object) {
    object->_creationNumber = _nextNumber++;
    _live.emplace(object->_creationNumber, object);
    _unfiled.Append(object);
  }

  void Remove(Object* object) {
    _live.erase(object->_creationNumber);
    Detail::TypeBucket* bucket = object->_typeBucket != nullptr ? object->_typeBucket : &_unfiled;
    bucket->Remove(object->_creationNumber);
  }

  std::vector<Object*> All() const {
    std::vector<Object*> objects;
    objects.reserve(_live.size());
    for (const auto& entry : _live) objects.push_back(entry.second);
    return objects;
  }

  std::vector<Object*> OfType(const SearchedType& type) {
    FileUnfiled();
    return Merge(MatchingBuckets(type));
  }

 private:
  /// Which buckets hold objects of a searched type. A bucket is tested with one of its objects, so
  /// one that was empty when last looked at waits until it holds one.
  struct TypeQuery {
    std::vector<Detail::TypeBucket*> Matching;
    std::vector<Detail::TypeBucket*> Untested;
    std::size_t BucketsSeen = 0;
  };

  // Constructors have finished by the time a search runs, so each object's dynamic type is final.
  void FileUnfiled() {
    for (const Detail::TypeBucket::Entry& entry : _unfiled.Entries) {
      if (entry.Target == nullptr) continue;
      Detail::TypeBucket& bucket = BucketFor(typeid(*entry.Target));
      entry.Target->_typeBucket = &bucket;
      bucket.Append(entry.Target);
    }
    _unfiled.Entries.clear();
    _unfiled.Holes = 0;
  }

  Detail::TypeBucket& BucketFor(std::type_index type) {
    auto [found, added] = _bucketsByType.try_emplace(type);
    if (added) {
      found->second = std::make_unique<Detail::TypeBucket>();
      _buckets.push_back(found->second.get());
    }
    return *found->second;
  }

  const std::vector<Detail::TypeBucket*>& MatchingBuckets(const SearchedType& type) {
    TypeQuery& query = _queries[type.Type];
    query.Untested.insert(query.Untested.end(), _buckets.begin() + static_cast<std::ptrdiff_t>(query.BucketsSeen),
                          _buckets.end());
    query.BucketsSeen = _buckets.size();
    std::erase_if(query.Untested, [&](Detail::TypeBucket* bucket) {
      const Object* sample = bucket->FirstLive();
      if (sample == nullptr) return false;
      if (type.Matches(sample)) query.Matching.push_back(bucket);
      return true;
    });
    return query.Matching;
  }

  static std::vector<Object*> Merge(const std::vector<Detail::TypeBucket*>& buckets) {
    std::vector<Detail::TypeBucket::Entry> entries;
    std::size_t count = 0;
    for (const Detail::TypeBucket* bucket : buckets) count += bucket->LiveCount();
    entries.reserve(count);
    std::size_t filledBuckets = 0;
    for (const Detail::TypeBucket* bucket : buckets) {
      if (bucket->LiveCount() == 0) continue;
      ++filledBuckets;
      for (const Detail::TypeBucket::Entry& entry : bucket->Entries) {
        if (entry.Target != nullptr) entries.push_back(entry);
      }
    }
    if (filledBuckets > 1) {
      std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Number < b.Number; });
    }
    std::vector<Object*> objects;
    objects.reserve(entries.size());
    for (const Detail::TypeBucket::Entry& entry : entries) objects.push_back(entry.Target);
    return objects;
  }

  std::uint64_t _nextNumber = 1;
  std::map<std::uint64_t, Object*> _live;
  Detail::TypeBucket _unfiled;
  std::unordered_map<std::type_index, std::unique_ptr<Detail::TypeBucket>> _bucketsByType;
  std::vector<Detail::TypeBucket*> _buckets;
  std::unordered_map<std::type_index, TypeQuery> _queries;
};

Object::Object(std::string name) : _name(std::move(name)) { Register(); }

Object::Object(const Object& other) : _name(other._name) { Register(); }

Object::~Object() { MarkDestroyed(); }

void Object::Register() {
  _liveness = std::make_shared<Detail::Liveness>(Detail::Liveness{this});
  ObjectRegistry::Instance().Add(this);
}

void Object::MarkDestroyed() {
  _destroyPending = true;
  if (_liveness && _liveness->Target != nullptr) {
    _liveness->Target = nullptr;
    ObjectRegistry::Instance().Remove(this);
  }
}

std::vector<Object*> Object::AllObjects() { return ObjectRegistry::Instance().All(); }

std::vector<Object*> Object::AllObjectsOfType(const SearchedType& type) {
  return ObjectRegistry::Instance().OfType(type);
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
