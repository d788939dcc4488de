#pragma once

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include <memory>
#include <set>
#include <vector>

#include "engine/render/draw_counter.h"
#include "engine/render/frame.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/slot_table.h"

namespace engine {

// What every mesh program needs to know of the frame.
struct WorldView {
  glm::mat4 viewProjection{1};
  glm::mat4 lightViewProjection{1};
  glm::vec3 cameraPosition{};
  glm::vec3 cameraForward{0, 0, 1};
  const DirectionalLight* light = nullptr;
  bool shadowsDrawn = false;
  GLuint shadowTexture = 0;
  GLuint whiteTexture = 0;
};

// Draws the frame's meshes, instanced: one call per mesh, material and texture, whatever the number of copies.
class MeshPass {
 public:
  MeshPass();
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  GLuint InstanceBuffer() const { return instanceBuffer_; }

  // Sorts the frame's meshes into instanced groups and uploads their instances.
  void Prepare(const Frame& frame, const WorldView& view, SlotTable<GpuMesh>& meshes, SlotTable<GpuTexture>& textures);
  bool HasShadowCasters() const { return !casters_.empty(); }
  // True when the shadow casters and the light are as they were when the shadow map was last drawn.
  bool ShadowsUnchanged() const { return shadowKey_ == drawnShadowKey_; }
  int InstanceCount() const { return instanceCount_; }

  void DrawShadows(const WorldView& view, DrawCounter& counter);
  // Marks the outlined meshes' pixels in the stencil for DrawOutlines.
  void DrawOpaque(const WorldView& view, DrawCounter& counter);
  void DrawOutlines(const WorldView& view, DrawCounter& counter);
  void DrawSprites(const WorldView& view, DrawCounter& counter);

 private:
  struct Group {
    const GpuGeometry* geometry = nullptr;
    Material material = Material::LitColor;
    GLuint texture = 0;
    bool outlined = false;
    size_t first = 0;
    size_t count = 0;
  };

  void SetLitUniforms(const GlProgram& program, const WorldView& view) const;
  void DrawGroup(const Group& group, DrawCounter& counter) const;

  std::unique_ptr<GlProgram> litColor_;
  std::unique_ptr<GlProgram> litPicture_;
  std::unique_ptr<GlProgram> sprite_;
  std::unique_ptr<GlProgram> depth_;
  std::unique_ptr<GlProgram> outline_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<Group> opaque_;
  std::vector<Group> sprites_;
  std::vector<Group> casters_;
  std::vector<std::uint32_t> shadowKey_;
  std::vector<std::uint32_t> drawnShadowKey_;
  int instanceCount_ = 0;
  std::set<std::uint32_t> reportedMeshes_;
  std::set<std::uint32_t> reportedTextures_;
};

}  // namespace engine
