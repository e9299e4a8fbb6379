/*
 * Turns a texture format into its printable name, with "unknown" for values outside the enum.
 */
#include "engine/render/texture_format.h"

namespace Engine {

std::string_view TextureFormatName(TextureFormat format) {
  switch (format) {
    case TextureFormat::ARGB32:
      return "ARGB32";
    case TextureFormat::RGBA32:
      return "RGBA32";
  }
  return "unknown";
}

}  // namespace Engine
