/*
 * Creates, updates and frees the GL textures and vertex arrays that meshes are drawn with.
 * UploadGeometry packs a mesh into one vertex buffer and ties it, its indices and a shared
 * instance buffer to a vertex array; PointInstances can later move that array to another run of
 * instances. The calls change GL's current bindings and need a current context.
 */
#include "engine/render/gpu_resources.h"

#include <cstddef>
#include <vector>

#include "engine/render/shader_sources.h"

namespace engine {
namespace {

// One vertex as it lies in the buffer. The members are all floats, which PointVertex relies on,
// and their offsets are taken with offsetof, so a new member also needs a PointVertex call.
struct GpuVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  glm::vec4 color;
  glm::vec2 pictureUv;
  float face;
};

// Arrays the mesh lacks are filled with defaults, such as an upward normal and white. An array
// that is present must hold an entry for every position, as it is read by the same index.
std::vector<GpuVertex> Interleave(const MeshData& mesh) {
  std::vector<GpuVertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {.position = mesh.positions[i],
                   .normal = mesh.normals.empty() ? glm::vec3(0, 1, 0) : mesh.normals[i],
                   .uv = mesh.uvs.empty() ? glm::vec2(0) : mesh.uvs[i],
                   .color = mesh.colors.empty() ? glm::vec4(1) : mesh.colors[i],
                   .pictureUv = mesh.pictureUvs.empty() ? glm::vec2(-1) : mesh.pictureUvs[i],
                   .face = mesh.faces.empty() ? 0.f : static_cast<float>(mesh.faces[i])};
  }
  return vertices;
}

// GL records the buffer bound to GL_ARRAY_BUFFER at this call, in the bound vertex array, so both
// must be bound beforehand.
void PointVertex(unsigned location, GLint size, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<const void*>(offset));
}

void PointInstance(unsigned location, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<const void*>(offset));
  // Divisor 1 moves to the next value once per instance instead of once per vertex.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

GpuTexture UploadTexture(glm::ivec2 size, const std::uint8_t* pixels, TextureOptions options) {
  GpuTexture texture{.size = size, .options = options};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  // Rows are read without padding. The setting is global and stays, so it is made before each
  // upload.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const GLint magnify = options.linear ? GL_LINEAR : GL_NEAREST;
  // A mipmap filter is chosen only when the levels exist; otherwise the texture would be
  // incomplete and could not be sampled.
  GLint minify = magnify;
  if (options.mipmaps) {
    minify = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

void UpdateTextureRegion(const GpuTexture& texture, glm::ivec2 offset, const Bitmap& pixels) {
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, offset.x, offset.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.pixels.data());
  // The smaller levels still hold the old pixels, so the whole chain is rebuilt from the full-size
  // one.
  if (texture.options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void ReleaseTexture(GpuTexture& texture) {
  glDeleteTextures(1, &texture.id);
  // GL ignores deleting id 0, so releasing the same texture again does nothing.
  texture.id = 0;
}

GpuGeometry UploadGeometry(const MeshData& mesh, GLuint instanceBuffer) {
  GpuGeometry gpu{.indexCount = static_cast<GLsizei>(mesh.indices.size())};
  const std::vector<GpuVertex> vertices = Interleave(mesh);
  glGenVertexArrays(1, &gpu.vertexArray);
  // Must be bound before the buffers, because the attribute pointers and the index buffer binding
  // are stored in it.
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
               GL_STATIC_DRAW);
  PointVertex(shaders::kPosition, 3, offsetof(GpuVertex, position));
  PointVertex(shaders::kNormal, 3, offsetof(GpuVertex, normal));
  PointVertex(shaders::kUv, 2, offsetof(GpuVertex, uv));
  PointVertex(shaders::kColor, 4, offsetof(GpuVertex, color));
  PointVertex(shaders::kPictureUv, 2, offsetof(GpuVertex, pictureUv));
  PointVertex(shaders::kFace, 1, offsetof(GpuVertex, face));
  glGenBuffers(1, &gpu.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  PointInstances(instanceBuffer, 0);
  // Unbinding keeps a later index buffer binding from replacing this mesh's own.
  glBindVertexArray(0);
  return gpu;
}

// Works on whichever vertex array is bound. Moving the base offset lets a draw start at a later
// instance: with firstInstance 10, the pointers begin 10 whole MeshInstance records in.
void PointInstances(GLuint instanceBuffer, size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const size_t base = firstInstance * sizeof(MeshInstance);
  // A matrix attribute takes four locations in a row, one per 16-byte column, so column 2 starts
  // 32 bytes into the model.
  for (unsigned column = 0; column < 4; ++column) {
    PointInstance(shaders::kModel + column, base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
  }
  PointInstance(shaders::kInstanceColor, base + offsetof(MeshInstance, color));
  PointInstance(shaders::kFrontPicture, base + offsetof(MeshInstance, frontPicture));
  PointInstance(shaders::kBackPicture, base + offsetof(MeshInstance, backPicture));
  PointInstance(shaders::kInstanceExtra, base + offsetof(MeshInstance, extra));
  PointInstance(shaders::kOutlineColor, base + offsetof(MeshInstance, outlineColor));
}

namespace {

// The instance buffer is left alone, since it came from the caller and other geometry may use it.
void ReleaseGeometry(GpuGeometry& geometry) {
  glDeleteVertexArrays(1, &geometry.vertexArray);
  glDeleteBuffers(1, &geometry.vertexBuffer);
  glDeleteBuffers(1, &geometry.indexBuffer);
  geometry = {};
}

}  // namespace

void ReleaseMesh(GpuMesh& mesh) {
  ReleaseGeometry(mesh.shape);
  // The caster's objects are deleted only if they belong to this mesh; otherwise its ids are
  // merely forgotten below.
  if (mesh.ownCaster) ReleaseGeometry(mesh.caster);
  mesh = {};
}

}  // namespace engine
