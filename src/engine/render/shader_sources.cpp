/*
 * Holds the GLSL of the mesh, shadow, outline and quad programs. The texts use GLSL ES 3.00 syntax
 * but carry no version line, so one has to go in front, followed by SPRITE or PICTURE where that
 * variant is wanted. Vertex outputs and fragment inputs meet by name, so both stages need matching
 * defines, and the attribute locations must agree with the enums in the header. The sprite,
 * outline and quad shaders write premultiplied colour, while the lit one writes opaque colour.
 */
#include "engine/render/shader_sources.h"

namespace engine::shaders {

// The model matrix fills locations 6 to 9, one per column. Outside SPRITE, aFace picks the atlas
// region: about 0 gives an empty one, which Paint treats as no picture, about 1 the front and
// anything higher the back. The region is flat, so a triangle takes it from its last vertex, and
// its three vertices should agree on the face.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aPictureUv;
layout(location = 5) in float aFace;
layout(location = 6) in mat4 iModel;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iFrontPicture;
layout(location = 12) in vec4 iBackPicture;
layout(location = 13) in vec4 iExtra;

uniform mat4 uViewProjection;

out vec4 vColor;
flat out vec4 vRegion;
#ifdef SPRITE
out vec2 vUv;
#else
out vec3 vWorld;
out vec3 vNormal;
#ifdef PICTURE
out vec2 vPictureUv;
#endif
#endif
flat out float vReceivesShadow;

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // Scales are near uniform (a squash at most), so the model matrix turns normals well enough.
  vec3 normal = normalize(mat3(iModel) * aNormal);
  vColor = aColor * iColor;
#ifdef SPRITE
  vUv = aUv;
#else
  vWorld = world.xyz;
  vNormal = normal;
#ifdef PICTURE
  vPictureUv = aPictureUv;
#endif
#endif
#ifdef SPRITE
  vRegion = iFrontPicture;
#else
  vRegion = aFace < 0.5 ? vec4(0.0) : (aFace < 1.5 ? iFrontPicture : iBackPicture);
#endif
  vReceivesShadow = iExtra.x;
  gl_Position = uViewProjection * world;
}
)";

// Lit turns the light's -1 to 1 range into texture coordinates and averages four comparisons;
// points past the far plane count as lit. The lookup is moved along the normal so that a surface
// does not shadow itself. With two taps blocked the average is 0.5, and a strength of 0.6 on a
// full receiver makes lit 0.7. uToLight must have unit length, as it is used directly in the
// diffuse term. The height shade rises from uHeightShade.z at height x to 1 at height y, and the
// small minimum avoids dividing by zero when both are equal.
const std::string_view kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
#ifdef PICTURE
in vec2 vPictureUv;
#endif
flat in vec4 vRegion;
flat in float vReceivesShadow;

uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform float uSpecular;
uniform float uShininess;
uniform float uShadowStrength;
uniform float uAmbientShadow;
uniform vec2 uShadowSpread;
uniform vec3 uHeightShade;
uniform sampler2DShadow uShadowMap;
uniform sampler2D uPictures;

out vec4 fragColor;

// The light's depth is looked up per pixel: the rasteriser shades pixels on all cores, vertices on one.
float Lit(vec3 n) {
  if (uShadowStrength <= 0.0) return 1.0;
  vec4 light = uLightViewProjection * vec4(vWorld + n * uNormalOffset, 1.0);
  vec3 c = light.xyz * 0.5 + 0.5;
  if (c.z >= 1.0) return 1.0;
  // Four filtered taps: each one already blends a 2 x 2 texel block.
  vec2 s = uShadowSpread;
  float sum = texture(uShadowMap, vec3(c.xy + vec2(-s.x, -s.y), c.z));
  sum += texture(uShadowMap, vec3(c.xy + vec2(s.x, -s.y), c.z));
  sum += texture(uShadowMap, vec3(c.xy + vec2(-s.x, s.y), c.z));
  sum += texture(uShadowMap, vec3(c.xy + vec2(s.x, s.y), c.z));
  return sum * 0.25;
}

#ifdef PICTURE
vec3 Paint(vec3 body) {
  if (vRegion.z <= 0.0) return body;
  // One look-up: a picture's own shadow is baked into the atlas (AddPictureShadow).
  vec2 uv = vPictureUv;
  if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) return body;
  vec4 picture = texture(uPictures, vRegion.xy + uv * vRegion.zw);
  return mix(body, picture.rgb, picture.a);
}
#endif

void main() {
  vec3 albedo = vColor.rgb;
#ifdef PICTURE
  albedo = Paint(albedo);
#endif
  vec3 n = normalize(vNormal);
  float lit = mix(1.0, Lit(n), uShadowStrength * vReceivesShadow);
  float low = clamp((vWorld.y - uHeightShade.x) / max(uHeightShade.y - uHeightShade.x, 1e-4), 0.0, 1.0);
  // A mesh that takes no shadow is out of the height shade too: it reads as lying in full light, over the rest.
  float height = mix(1.0, mix(uHeightShade.z, 1.0, low), vReceivesShadow);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * mix(1.0, lit, uAmbientShadow);
  float diffuse = max(dot(n, uToLight), 0.0) * lit;
  vec3 view = normalize(uCameraPosition - vWorld);
  float gloss = uSpecular * pow(max(dot(n, normalize(uToLight + view)), 0.0), uShininess) * lit;
  vec3 color = (albedo * (ambient + uLightColor * diffuse) + uLightColor * gloss) * height;
  fragColor = vec4(color, 1.0);
}
)";

// Takes pictures with straight alpha and multiplies the alpha in at the end, so a colour of 0.8 at
// alpha 0.5 leaves as 0.4. Blending must then add the source colour without scaling it by alpha
// again.
const std::string_view kSpriteFragment = R"(
precision highp float;

in vec4 vColor;
in vec2 vUv;
flat in vec4 vRegion;

uniform sampler2D uPictures;

out vec4 fragColor;

void main() {
  vec4 color = texture(uPictures, vRegion.xy + vUv * vRegion.zw) * vColor;
  fragColor = vec4(color.rgb * color.a, color.a);
}
)";

// The matrix must be the one the lit shader uses for its lookup, or the shadows land in the wrong
// place.
const std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 6) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any help from the shader, so the body stays empty.
const std::string_view kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// Normalising after the model matrix removes the instance's scale: a width of 0.02 stays 0.02 on a
// mesh scaled by 2. The push happens before projection, so in perspective distant outlines look
// thinner.
const std::string_view kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 6) in mat4 iModel;
layout(location = 13) in vec4 iExtra;
layout(location = 14) in vec4 iOutlineColor;
uniform mat4 uViewProjection;
flat out vec4 vColor;
void main() {
  // The hull grows along the normals by the same world width everywhere.
  vec4 world = iModel * vec4(aPosition, 1.0);
  world.xyz += normalize(mat3(iModel) * aNormal) * iExtra.y;
  vColor = iOutlineColor;
  gl_Position = uViewProjection * world;
}
)";

const std::string_view kOutlineFragment = R"(
precision mediump float;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb * vColor.a, vColor.a); }
)";

// There is no model matrix: positions must already be in the space that uProjection expects. The
// slot and the additive mark are flat, so they should be equal on all vertices of a triangle.
const std::string_view kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
flat out float vSlot;
flat out float vAdditive;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSlot = aParams.x;
  vAdditive = aParams.y;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// GLSL ES 3.00 cannot index samplers with a varying value, hence the chain of tests, with limits
// halfway between whole slots. A slot of 3.5 or more reads no texture and leaves the plain vertex
// colour. An alpha limit of 0 discards nothing, as alpha is not negative. Under premultiplied
// blending, colour 0.5 at alpha 0.4 over 0.3 gives 0.2 + 0.3 * 0.6 = 0.38, while the additive form
// writes alpha 0 and gives 0.2 + 0.3 = 0.5.
const std::string_view kQuadFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in float vSlot;
flat in float vAdditive;
uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
uniform sampler2D uTexture3;
uniform float uAlphaTest;
out vec4 fragColor;

vec4 Sample() {
  if (vSlot < 0.5) return texture(uTexture0, vUv);
  if (vSlot < 1.5) return texture(uTexture1, vUv);
  if (vSlot < 2.5) return texture(uTexture2, vUv);
  if (vSlot < 3.5) return texture(uTexture3, vUv);
  return vec4(1.0);
}

void main() {
  vec4 color = Sample() * vColor;
  if (color.a < uAlphaTest) discard;
  // Premultiplied: additive shapes keep their colour and leave what lies under them.
  fragColor = vec4(color.rgb * color.a, vAdditive > 0.5 ? 0.0 : color.a);
}
)";

}  // namespace engine::shaders
