#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/object_search.h"
#include "engine/core/number_format.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Orvane {

/// Helpers for finding objects, opening links and turning values into text.
class Utils {
 public:
  Utils() = delete;

  /// Every object of type T the engine holds: scene objects and components of loaded scenes (inactive
  /// ones included), templates and assets, in creation order.
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAtSceneAll() {
    return Engine::FindAllObjectsOfType<T>();
  }

  /// Asks the platform to open the link (http, https and mailto only); returns whether it was handed on.
  static bool OpenURL(std::string_view url);

  /// A value's own text form: numbers as the log prints them, "True"/"False", text as it is, engine
  /// objects by name (components by their scene object's name; an absent object gives "").
  template <class V>
  static std::string AsString(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
      return Engine::FormatNumber(value);
    } else if constexpr (std::is_integral_v<V>) {
      return std::to_string(value);
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
      return value != nullptr ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_base_of_v<Engine::Object, V>) {
      return ObjectName(&value);
    } else if constexpr (std::is_pointer_v<V>) {
      static_assert(std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<V>>>,
                    "AsString takes numbers, bools, text and engine objects");
      return ObjectName(value);
    } else {
      static_assert(std::is_base_of_v<Engine::RefBase, V>, "AsString takes numbers, bools, text and engine objects");
      return ObjectName(value.GetObject());
    }
  }

 private:
  /// A component goes by its scene object's name; an absent object by "".
  static std::string ObjectName(const Engine::Object* object);
};

}  // namespace Orvane
