#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The class name without namespaces or template arguments ("Building", "PoolableObject").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Engine
