/*
 * Maps a shader name to its enum value by exact, case-sensitive comparison; other names give
 * nullopt.
 */
#include "engine/render/texture_blit_shader.h"

namespace Engine {

std::optional<BlitShader> FindBlitShader(std::string_view name) {
  if (name == "Blit/Copy") return BlitShader::Copy;
  if (name == "Blit/AlphaBlend") return BlitShader::AlphaBlend;
  if (name == "Blit/Blur") return BlitShader::Blur;
  return std::nullopt;
}

}  // namespace Engine
