#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/bitmap.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_instance.h"

namespace engine {

struct TextureOptions {
  bool mipmaps = false;  // for pictures seen small and at a slant in the world
  bool repeat = false;
  bool linear = true;
};

struct GpuTexture {
  GLuint id = 0;
  glm::ivec2 size{};
  TextureOptions options;
};

struct GpuGeometry {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// A mesh may cast its shadow with a coarser shape: the shadow pass's vertices cost as much as the view's.
struct GpuMesh {
  GpuGeometry shape;
  GpuGeometry caster;
  bool ownCaster = false;
};

GpuTexture UploadTexture(glm::ivec2 size, const std::uint8_t* pixels, TextureOptions options);
void UpdateTextureRegion(const GpuTexture& texture, glm::ivec2 offset, const Bitmap& pixels);
void ReleaseTexture(GpuTexture& texture);

// The mesh's vertex array reads its per-instance inputs from `instanceBuffer`, starting where PointInstances says.
GpuGeometry UploadGeometry(const MeshData& mesh, GLuint instanceBuffer);
void ReleaseMesh(GpuMesh& mesh);

// Points the instance inputs of the bound vertex array at the instance with this index in the instance buffer.
void PointInstances(GLuint instanceBuffer, size_t firstInstance);

}  // namespace engine
