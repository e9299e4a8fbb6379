#pragma once

#include <functional>
#include <optional>
#include <typeindex>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

class SceneObject;

/// What the animated "Color.r|g|b|a" and "Alpha" properties change on an object: the first of its
/// components, in component order, whose type is registered here. Mesh renderers (their own
/// "_BaseColor" override, so the shared material stays untouched), graphics and canvas groups
/// register themselves when the first of them is made. Registering a type again replaces its entry.
class AnimatedColorTarget {
 public:
  template <class T>
  static void Register(std::function<Color(const T&)> get, std::function<void(T&, Color)> set) {
    Add(ColorEntry{typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                   [get = std::move(get)](const Component& c) { return get(static_cast<const T&>(c)); },
                   [set = std::move(set)](Component& c, Color color) { set(static_cast<T&>(c), color); }});
  }

  /// A component with an alpha of its own (a canvas group): "Alpha" writes it in preference to
  /// a colour's alpha.
  template <class T>
  static void RegisterAlpha(std::function<void(T&, float)> set) {
    Add(AlphaEntry{typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                   [set = std::move(set)](Component& c, float alpha) { set(static_cast<T&>(c), alpha); }});
  }

  /// The colour of the object's colour target; empty when it has none.
  static std::optional<Color> ReadColor(const SceneObject& object);
  /// False when the object has no colour target.
  static bool WriteColor(SceneObject& object, Color color);
  /// Writes an alpha target, else the alpha of the colour target; false when there is neither.
  static bool WriteAlpha(SceneObject& object, float alpha);

 private:
  struct ColorEntry {
    std::type_index Type;
    std::function<bool(const Component&)> Matches;
    std::function<Color(const Component&)> Get;
    std::function<void(Component&, Color)> Set;
  };
  struct AlphaEntry {
    std::type_index Type;
    std::function<bool(const Component&)> Matches;
    std::function<void(Component&, float)> Set;
  };
  struct Registry;

  static Registry& TheRegistry();
  static void Add(ColorEntry entry);
  static void Add(AlphaEntry entry);
};

}  // namespace Engine
