/*
 * Keeps a material's textures in a small list searched by name, with at most one entry per name.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Engine {

void Material::SetTexture(const std::string& name, Texture* texture) {
  const auto found = std::ranges::find(_textures, name, &std::pair<std::string, Ref<Texture>>::first);
  // Null erases the entry instead of storing an empty reference; for an unknown name it does
  // nothing.
  if (texture == nullptr) {
    if (found != _textures.end()) _textures.erase(found);
  } else if (found != _textures.end()) {
    found->second = texture;
  } else {
    _textures.emplace_back(name, texture);
  }
}

Texture* Material::GetTexture(const std::string& name) const {
  const auto found = std::ranges::find(_textures, name, &std::pair<std::string, Ref<Texture>>::first);
  return found != _textures.end() ? found->second.Get() : nullptr;
}

}  // namespace Engine
