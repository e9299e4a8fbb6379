#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace TheGame {

/// The answer of a damage area, read lazily: the list of components to walk is fixed when an
/// enumeration begins, and each entry becomes its target (or null) only when the caller reaches it.
/// Entries hold references, so a component destroyed meanwhile reads as null instead of dangling,
/// and the list an enumeration walks never changes under it, whatever the targets' listeners do.
template <class T>
  requires std::derived_from<T, Engine::Component>
class OverlapSequence {
 public:
  using Entries = std::vector<Engine::Ref<Engine::Component>>;
  /// The target of one live entry, or null.
  using Resolver = T* (*)(Engine::Component& entry);
  /// Called each time an enumeration begins; returns the entries it walks.
  using Source = std::function<std::shared_ptr<const Entries>()>;

  class Iterator {
   public:
    using value_type = T*;
    using reference = T*;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::forward_iterator_tag;

    Iterator() = default;
    Iterator(std::shared_ptr<const Entries> entries, Resolver resolve)
        : _entries(std::move(entries)), _resolve(resolve) {}

    T* operator*() const {
      Engine::Component* entry = (*_entries)[_index].Get();
      return entry != nullptr ? _resolve(*entry) : nullptr;
    }
    Iterator& operator++() {
      ++_index;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++_index;
      return before;
    }

    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.AtEnd() == b.AtEnd() && (a.AtEnd() || (a._entries == b._entries && a._index == b._index));
    }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

   private:
    bool AtEnd() const { return _entries == nullptr || _index >= _entries->size(); }

    std::shared_ptr<const Entries> _entries;
    Resolver _resolve = nullptr;
    std::size_t _index = 0;
  };

  /// Entries come from `source` anew for every enumeration (a live view).
  OverlapSequence(Source source, Resolver resolve) : _source(std::move(source)), _resolve(resolve) {}

  /// The T on each component's own scene object, in the given order; the list is fixed now.
  template <class C>
    requires std::derived_from<C, Engine::Component>
  static OverlapSequence OnObjectsOf(const std::vector<C*>& components) {
    auto entries = std::make_shared<Entries>(components.begin(), components.end());
    return OverlapSequence([entries]() -> std::shared_ptr<const Entries> { return entries; },
                           [](Engine::Component& entry) { return entry.GetComponent<T>(); });
  }

  Iterator begin() const { return Iterator(_source(), _resolve); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Source _source;
  Resolver _resolve;
};

}  // namespace TheGame
