/*
 * Holds the GLSL text of the surface, sky, bloom and composite shaders as views of string
 * literals, which live as long as the program. A vertex shader's outputs must match the inputs of
 * the fragment shader it is linked with by name and type; FullScreenVertex serves the bloom and
 * composite shaders through vUv alone. Uniform names are a contract with the strings given to
 * GlShaderProgram::Set, where a misspelt name is silently ignored.
 */
#include "engine/render/gl/gl_shader_sources.h"

namespace Engine::GlShaderSources {

// A matrix attribute takes one location per column: aModel covers 4 to 7 and aNormalMatrix 8 to
// 10, which is why aBaseColor starts at 11. The instance values pass on as flat because they are
// the same for the whole triangle.
const std::string_view SurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aBaseColor;
layout(location = 12) in vec4 aEmission;
layout(location = 13) in vec3 aSurface;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vBaseColor;
flat out vec4 vEmission;
flat out vec3 vSurface;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  vBaseColor = aBaseColor;
  vEmission = aEmission;
  vSurface = aSurface;
  gl_Position = uViewProjection * world;
}
)";

// Alpha at or below the cutoff is discarded, so a cutoff of 0 still drops fully transparent
// texels. Back faces flip the normal and are lit from their own side. Ambient runs from equator to
// sky or ground: n.y of 0.5 gives half of each. Smoothness sharpens the highlight and also scales
// it, so 0 shows none. Emission is added before fog and therefore fades with it: density 0.01 at
// distance 100 keeps exp(-1), about 37 percent, of the surface colour.
const std::string_view SurfaceFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vBaseColor;
flat in vec4 vEmission;
// Smoothness, lit (1) or not (0), fogged (1) or not (0).
flat in vec3 vSurface;
uniform int uUseTexture;
uniform sampler2D uMainTex;
uniform float uAlphaCutoff;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  float smoothness = vSurface.x;
  vec4 albedo = vBaseColor * vColor;
  if (uUseTexture != 0) albedo *= texture(uMainTex, vUv);
  if (albedo.a <= uAlphaCutoff) discard;
  vec3 color = albedo.rgb;
  if (vSurface.y != 0.0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(toLight + toEye);
    float shininess = mix(8.0, 128.0, smoothness);
    float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), shininess) * smoothness * 0.25 : 0.0;
    color = albedo.rgb * (ambient + diffuse * uLightColor) + specular * uLightColor;
  }
  color += vEmission.rgb;
  if (vSurface.z != 0.0) {
    float distance = length(uCameraPosition - vWorldPosition) * uFogDensity;
    color = mix(uFogColor, color, exp(-distance * distance));
  }
  fragColor = vec4(color, albedo.a);
}
)";

// Vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), one triangle that covers the
// whole viewport without a vertex buffer. With z equal to w the depth is 1, so against a depth
// buffer cleared to 1 the test must accept equal values.
const std::string_view SkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vFarPoint;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vFarPoint = far.xyz / far.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Orthographic view rays are parallel, so the camera's forward gives every pixel the same
// direction. The powers below 1 keep the horizon band narrow: height 0.25 is already 0.5 of the
// way to uTop.
const std::string_view SkyFragment = R"(#version 330 core
in vec3 vFarPoint;
uniform vec3 uCameraPosition;
uniform int uOrthographic;
uniform vec3 uCameraForward;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColor;
void main() {
  vec3 direction = uOrthographic != 0 ? uCameraForward : normalize(vFarPoint - uCameraPosition);
  float height = clamp(direction.y, -1.0, 1.0);
  vec4 color = height >= 0.0 ? mix(uHorizon, uTop, pow(height, 0.5)) : mix(uHorizon, uGround, pow(-height, 0.35));
  fragColor = vec4(color.rgb, 1.0);
}
)";

// Texture coordinates reach 2 at the outer corners, which makes them run exactly 0 to 1 over the
// visible part.
const std::string_view FullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Scaling by the brightest channel keeps the hue: a brightness of 1.5 with threshold 1 keeps a
// third of the colour, leaving 0.5. The 1e-4 floor avoids dividing by zero on black.
const std::string_view BloomPrefilterFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uThreshold;
out vec4 fragColor;
void main() {
  vec3 color = texture(uSource, vUv).rgb;
  float brightness = max(color.r, max(color.g, color.b));
  float kept = max(brightness - uThreshold, 0.0) / max(brightness, 1e-4);
  fragColor = vec4(color * kept, 1.0);
}
)";

// The taps lie diagonally, one uTexelSize away on both axes, and weigh a quarter each, so a flat
// colour comes through unchanged.
const std::string_view BloomSampleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexelSize;
out vec4 fragColor;
void main() {
  vec4 offset = uTexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  vec3 sum = texture(uSource, vUv + offset.xy).rgb + texture(uSource, vUv + offset.zy).rgb +
             texture(uSource, vUv + offset.xw).rgb + texture(uSource, vUv + offset.zw).rgb;
  fragColor = vec4(sum * 0.25, 1.0);
}
)";

// Bloom is added before exposure and so is scaled by it as well. Neutral maps 4 to exactly 1: 4 *
// 1.25 / 5. Modes other than 1 and 2 leave the colour unclamped. The vignette distance is 0 at the
// centre, about 0.71 at the middle of an edge and 1 in the corners.
const std::string_view CompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform int uUseBloom;
uniform float uBloomIntensity;
uniform float uExposure;
uniform int uToneMapping;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
out vec4 fragColor;
vec3 Aces(vec3 x) {
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
vec3 Neutral(vec3 x) {
  const float white = 4.0;
  return clamp(x * (1.0 + x / (white * white)) / (1.0 + x), 0.0, 1.0);
}
void main() {
  vec3 color = texture(uScene, vUv).rgb;
  if (uUseBloom != 0) color += texture(uBloom, vUv).rgb * uBloomIntensity;
  color *= uExposure;
  if (uToneMapping == 1) color = Neutral(color);
  if (uToneMapping == 2) color = Aces(color);
  float corner = length(vUv - 0.5) * 1.41421356;
  color *= 1.0 - uVignetteIntensity * smoothstep(1.0 - uVignetteSmoothness, 1.0, corner);
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace Engine::GlShaderSources
