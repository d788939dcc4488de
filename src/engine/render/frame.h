#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas_list.h"
#include "engine/render/render_ids.h"

namespace engine {

// The few fixed looks a mesh can have.
enum class Material {
  LitColor,     // vertex colour x draw colour, lit and shadowed
  LitPicture,   // as LitColor, with the draw's pictures from an atlas on the mesh's picture faces
  UnlitSprite,  // texture x colour, unlit, blended, casts no shadow
};

struct MeshDraw {
  MeshId mesh;
  Material material = Material::LitColor;
  TextureId texture;  // LitPicture: the picture atlas; UnlitSprite: the sprite's texture
  glm::mat4 transform{1};
  glm::vec4 color{1};
  // Atlas regions as (x, y, width, height), 0 to 1 from the texture's top left. UnlitSprite uses the front one.
  glm::vec4 frontPicture{0, 0, 1, 1};
  glm::vec4 backPicture{0, 0, 1, 1};
  bool castsShadow = true;
  // False: in full light, neither shadowed nor darkened by the height shade.
  bool receivesShadow = true;
  // An outline around the mesh's silhouette, seen through everything; 0 draws none.
  float outlineWidth = 0;  // world units
  glm::vec4 outlineColor{1, 0.84f, 0.1f, 1};
};

// A camera-facing picture in the world: a 3D particle.
struct Billboard {
  TextureId texture;  // none: plain colour
  glm::vec3 position{};
  glm::vec2 size{1};
  float rotation = 0;  // degrees, counter-clockwise on screen
  glm::vec4 color{1};
  glm::vec4 region{0, 0, 1, 1};
  BlendMode blend = BlendMode::Alpha;
};

// A camera-facing ribbon through points in the world.
struct WorldLine {
  std::vector<glm::vec3> points;
  float width = 0.1f;
  glm::vec4 color{1};
  // One per point when given, in place of width and color: a line that tapers or fades along its length.
  std::vector<float> widths;
  std::vector<glm::vec4> colors;
  TextureId texture;  // stretched along the line; none: plain colour
  glm::vec4 region{0, 0, 1, 1};
  BlendMode blend = BlendMode::Alpha;
};

struct ShadowSettings {
  bool enabled = true;
  glm::vec3 center{};  // the middle of the world region that casts and receives shadows
  float radius = 8;    // that region's half size
  int mapSize = 1024;
  float softness = 2.f;  // filter radius, shadow map texels
  float strength = 0.8f;
  float ambientShare = 0.35f;  // how much of the ambient light a shadow takes away too
  float bias = 0.025f;         // world units, along the surface normal
};

// Lower surfaces get darker: below `top` the light falls off to `darkest` at `bottom` (world y).
struct HeightShade {
  float bottom = 0;
  float top = 1;
  float darkest = 1;  // 1: no falloff
};

struct DirectionalLight {
  glm::vec3 direction = glm::normalize(glm::vec3(0.25f, -1, 0.35f));  // the way the light travels
  glm::vec3 color{1, 0.98f, 0.95f};
  float intensity = 0.4f;
  glm::vec3 skyAmbient{0.74f, 0.76f, 0.8f};
  glm::vec3 groundAmbient{0.64f, 0.66f, 0.72f};
  float specular = 0.25f;
  float shininess = 24;
  ShadowSettings shadows;
  HeightShade heightShade;
};

// Everything one frame shows. The world draws first, then the canvas on top.
struct Frame {
  glm::ivec2 viewportSize{540, 960};  // drawable pixels
  // The part of the viewport the frame fills, (x, y from the bottom left, width, height); the rest shows
  // barColor. None: all of it. Cameras and the canvas then span the area alone.
  std::optional<glm::ivec4> area;
  glm::vec4 barColor{0, 0, 0, 1};
  glm::vec4 clearColor{0, 0, 0, 1};
  std::optional<Camera> camera;  // none: no world
  // The world is drawn at this fraction of the viewport and scaled up; the canvas always at full size.
  float renderScale = 1;
  DirectionalLight light;
  std::vector<MeshDraw> meshes;
  std::vector<Billboard> billboards;
  std::vector<WorldLine> lines;
  CanvasList canvas;
};

struct FrameStats {
  int drawCalls = 0;
  int shadowDrawCalls = 0;  // of drawCalls
  int meshInstances = 0;
  int canvasBatches = 0;
};

}  // namespace engine
