/*
 * Demangles a type's name and trims it to the bare class name.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  const std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments go first, so that a "::" inside them is not found:
  // Engine::Ref<Engine::Object> becomes Engine::Ref, then Ref.
  const std::string outer = name.substr(0, name.find('<'));
  const std::size_t lastColon = outer.rfind("::");
  return lastColon == std::string::npos ? outer : outer.substr(lastColon + 2);
}

}  // namespace Engine
