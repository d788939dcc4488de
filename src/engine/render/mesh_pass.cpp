/*
 * Turns a frame's mesh draws into instanced draw calls. Prepare has to run first: it sorts the
 * draws, cuts them into opaque, sprite and caster groups, and uploads the instances to one buffer
 * that all the groups index. The Draw methods then walk those lists, so they show what the last
 * Prepare saw. DrawOutlines reads the stencil marks DrawOpaque leaves, and DrawSprites tests
 * against the depth already drawn. Groups point into the mesh table, so its entries must stay in
 * place until drawing is done.
 */
#include "engine/render/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/shader_sources.h"

namespace engine {
namespace {

// Instances that share a key share a draw call.
using GroupKey = std::tuple<int, bool, std::uint32_t, std::uint32_t>;

// One draw while it is being sorted. The order field is its place among the accepted draws and
// breaks ties, since std::sort does not keep equal elements in order.
struct Entry {
  GroupKey key;
  size_t order = 0;
  float depth = 0;
  const GpuMesh* mesh = nullptr;
  GLuint texture = 0;
  std::uint32_t meshId = 0;
  bool castsShadow = false;
  MeshInstance instance;
};

MeshInstance ToInstance(const MeshDraw& draw) {
  return {.model = draw.transform,
          .color = draw.color,
          .frontPicture = draw.frontPicture,
          .backPicture = draw.backPicture,
          .extra = {draw.receivesShadow ? 1.f : 0.f, std::max(draw.outlineWidth, 0.f), 0, 0},
          .outlineColor = draw.outlineColor};
}

// Comparing bits makes the key exact: the smallest change of a matrix counts as a change, and so
// does 0 turning into -0.
void AppendBits(const glm::mat4& matrix, std::vector<std::uint32_t>& key) {
  const float* values = glm::value_ptr(matrix);
  for (int i = 0; i < 16; ++i) key.push_back(std::bit_cast<std::uint32_t>(values[i]));
}

}  // namespace

MeshPass::MeshPass()
    : litColor_(std::make_unique<GlProgram>("lit colour", shaders::kMeshVertex, shaders::kLitFragment)),
      litPicture_(
          std::make_unique<GlProgram>("lit picture", shaders::kMeshVertex, shaders::kLitFragment, "#define PICTURE")),
      sprite_(std::make_unique<GlProgram>("sprite", shaders::kMeshVertex, shaders::kSpriteFragment, "#define SPRITE")),
      depth_(std::make_unique<GlProgram>("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment)),
      outline_(std::make_unique<GlProgram>("outline", shaders::kOutlineVertex, shaders::kOutlineFragment)) {
  glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() { glDeleteBuffers(1, &instanceBuffer_); }

void MeshPass::Prepare(const Frame& frame, const WorldView& view, SlotTable<GpuMesh>& meshes,
                       SlotTable<GpuTexture>& textures) {
  std::vector<Entry> entries;
  entries.reserve(frame.meshes.size());
  for (const MeshDraw& draw : frame.meshes) {
    const GpuMesh* mesh = meshes.Find(draw.mesh.value);
    if (mesh == nullptr) {
      // The insert succeeds only the first time, so an id drawn in each frame is logged once.
      if (reportedMeshes_.insert(draw.mesh.value).second) LogError("frame draws an unknown mesh {}", draw.mesh.value);
      continue;
    }
    GLuint texture = 0;
    // Plain coloured draws keep texture 0 whatever id they carry, so a stray texture id cannot
    // split their group.
    if (draw.material != Material::LitColor) {
      const GpuTexture* found = textures.Find(draw.texture.value);
      if (found == nullptr && draw.texture && reportedTextures_.insert(draw.texture.value).second) {
        LogError("frame draws an unknown texture {}", draw.texture.value);
      }
      // A draw without a texture gets the white one silently; an id that isn't found gets it too,
      // after the log line.
      texture = found != nullptr ? found->id : view.whiteTexture;
    }
    const bool outlined = draw.outlineWidth > 0 && draw.material != Material::UnlitSprite;
    // The fourth column of the transform is its translation, so depth is measured at the mesh's
    // origin along the camera's forward direction.
    const glm::vec3 position(draw.transform[3]);
    entries.push_back({.key = {static_cast<int>(draw.material), outlined, draw.mesh.value, texture},
                       .order = entries.size(),
                       .depth = glm::dot(position - view.cameraPosition, view.cameraForward),
                       .mesh = mesh,
                       .texture = texture,
                       .meshId = draw.mesh.value,
                       .castsShadow = draw.castsShadow && draw.material != Material::UnlitSprite,
                       .instance = ToInstance(draw)});
  }
  // Opaque copies front to back, so hidden pixels fail the depth test early; blended ones back to front.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // The key decides first, so copies of one group end up next to each other. Depth then orders
    // the copies inside a group, while the groups themselves follow material, outline, mesh and
    // texture.
    if (a.key != b.key) return a.key < b.key;
    if (a.depth != b.depth) {
      const bool blended = std::get<0>(a.key) == static_cast<int>(Material::UnlitSprite);
      return blended ? a.depth > b.depth : a.depth < b.depth;
    }
    return a.order < b.order;
  });

  std::vector<MeshInstance> instances;
  // Room for each entry twice: once for the view and once more if it casts a shadow.
  instances.reserve(entries.size() * 2);
  opaque_.clear();
  sprites_.clear();
  casters_.clear();
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    // A new key opens a group at the current end of the instances. Keys A, A, B give one group
    // with first 0 and count 2, then one with first 2 and count 1.
    if (i == 0 || entry.key != entries[i - 1].key) {
      const auto material = static_cast<Material>(std::get<0>(entry.key));
      auto& groups = material == Material::UnlitSprite ? sprites_ : opaque_;
      groups.push_back({.geometry = &entry.mesh->shape,
                        .material = material,
                        .texture = entry.texture,
                        .outlined = std::get<1>(entry.key),
                        .first = instances.size()});
    }
    auto& groups = std::get<0>(entry.key) == static_cast<int>(Material::UnlitSprite) ? sprites_ : opaque_;
    groups.back().count++;
    instances.push_back(entry.instance);
  }

  // The shadow pass needs only the shape: every caster of one mesh goes in one call.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Submission order, not depth, is used within a mesh, so moving the camera does not reorder
    // the casters in the shadow key.
    return a.meshId != b.meshId ? a.meshId < b.meshId : a.order < b.order;
  });
  // The key holds 16 words for the light's matrix, 1 for the map size and 17 for each caster, so
  // two casters make 51 words. Colour and pictures are left out, as changing them does not call
  // for a new shadow map.
  shadowKey_.clear();
  AppendBits(view.lightViewProjection, shadowKey_);
  shadowKey_.push_back(static_cast<std::uint32_t>(view.light->shadows.mapSize));
  for (const Entry& entry : entries) {
    if (!entry.castsShadow) continue;
    shadowKey_.push_back(entry.meshId);
    AppendBits(entry.instance.model, shadowKey_);
    // Sorting by mesh put its casters side by side, so comparing with the last group is enough.
    // Entries that cast nothing were skipped above and don't break the run.
    if (casters_.empty() || casters_.back().geometry != &entry.mesh->caster) {
      casters_.push_back({.geometry = &entry.mesh->caster, .first = instances.size()});
    }
    casters_.back().count++;
    // Casters are stored a second time because a group needs its instances in one unbroken run,
    // and the view's order is a different one. With 5 entries of which 2 cast, the buffer holds 7
    // instances.
    instances.push_back(entry.instance);
  }
  // Counts the drawn copies without the second set stored for casters.
  instanceCount_ = static_cast<int>(entries.size());

  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = instances.size() * sizeof(MeshInstance);
  // A fresh store each frame: writing into the one the last frame drew from would wait for it.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void MeshPass::DrawGroup(const Group& group, DrawCounter& counter) const {
  glBindVertexArray(group.geometry->vertexArray);
  // OpenGL ES 3.0 has no instanced draw that takes a first instance, so the inputs are pointed at
  // the group's start before each call.
  PointInstances(instanceBuffer_, group.first);
  glDrawElementsInstanced(GL_TRIANGLES, group.geometry->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(group.count));
  counter.draws++;
}

// Draws into whichever framebuffer and viewport the caller has set. Each call is counted twice, in
// draws by DrawGroup and in shadowDraws here.
void MeshPass::DrawShadows(const WorldView& view, DrawCounter& counter) {
  depth_->Use();
  glUniformMatrix4fv(depth_->Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(view.lightViewProjection));
  // Back faces cast: the lit front faces then sit clear of their own depth.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  for (const Group& group : casters_) {
    DrawGroup(group, counter);
    counter.shadowDraws++;
  }
  // The other passes that enable culling count on back faces being the ones culled.
  glCullFace(GL_BACK);
  // Remembered only once the map is drawn, so ShadowsUnchanged compares with what the map really
  // holds.
  drawnShadowKey_ = shadowKey_;
}

// Uniform values belong to a program, so each lit program needs its own full set.
void MeshPass::SetLitUniforms(const GlProgram& program, const WorldView& view) const {
  const DirectionalLight& light = *view.light;
  const ShadowSettings& shadows = light.shadows;
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(view.lightViewProjection));
  glUniform1f(program.Uniform("uNormalOffset"), shadows.bias);
  // The light's direction must not be zero, since normalizing divides by its length. It is negated
  // to point from the surface to the light.
  glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(-glm::normalize(light.direction)));
  glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(light.color * light.intensity));
  glUniform3fv(program.Uniform("uSkyAmbient"), 1, glm::value_ptr(light.skyAmbient));
  glUniform3fv(program.Uniform("uGroundAmbient"), 1, glm::value_ptr(light.groundAmbient));
  glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
  glUniform1f(program.Uniform("uSpecular"), light.specular);
  glUniform1f(program.Uniform("uShininess"), light.shininess);
  // Strength 0 goes with the unbound shadow texture in DrawOpaque when no shadows were drawn.
  glUniform1f(program.Uniform("uShadowStrength"), view.shadowsDrawn ? shadows.strength : 0.f);
  glUniform1f(program.Uniform("uAmbientShadow"), shadows.ambientShare);
  // Turns a softness in shadow map texels into texture coordinates: 2 on a 1024 map is about
  // 0.002. The max keeps a map size of 0 from dividing by zero.
  const float spread = shadows.softness / static_cast<float>(std::max(shadows.mapSize, 1));
  glUniform2f(program.Uniform("uShadowSpread"), spread, spread);
  glUniform3f(program.Uniform("uHeightShade"), light.heightShade.bottom, light.heightShade.top,
              light.heightShade.darkest);
  // These unit numbers have to match the ones DrawOpaque binds: pictures on 0, the shadow map on
  // 1.
  glUniform1i(program.Uniform("uPictures"), 0);
  glUniform1i(program.Uniform("uShadowMap"), 1);
}

void MeshPass::DrawOpaque(const WorldView& view, DrawCounter& counter) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, view.shadowsDrawn ? view.shadowTexture : 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_STENCIL_TEST);
  // Hidden parts of an outlined mesh count too, so its outline rings the whole silhouette.
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
  const GlProgram* current = nullptr;
  for (const Group& group : opaque_) {
    const GlProgram* program = group.material == Material::LitPicture ? litPicture_.get() : litColor_.get();
    // Material is the first part of the sort key, so groups of one program follow each other and
    // its uniforms are set once per run.
    if (program != current) {
      SetLitUniforms(*program, view);
      current = program;
    }
    glBindTexture(GL_TEXTURE_2D, group.texture);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    // The stencil test passes for all groups, but a write mask of 0 keeps plain meshes from
    // marking pixels.
    glStencilMask(group.outlined ? 0xff : 0x00);
    DrawGroup(group, counter);
  }
  // glClear obeys the stencil write mask, so a mask left at 0 would make a later stencil clear do
  // nothing.
  glStencilMask(0xff);
  glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawOutlines(const WorldView& view, DrawCounter& counter) {
  const bool any = std::any_of(opaque_.begin(), opaque_.end(), [](const Group& group) { return group.outlined; });
  if (!any) return;
  outline_->Use();
  glUniformMatrix4fv(outline_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  // Seen through everything, and never over the outlined mesh itself.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The source colour is added as it stands, which expects it to be multiplied by its alpha
  // already.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  // Pixels marked 1 by DrawOpaque are skipped; the write mask of 0 leaves the marks untouched.
  glStencilFunc(GL_NOTEQUAL, 1, 0xff);
  glStencilMask(0x00);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  for (const Group& group : opaque_) {
    if (group.outlined) DrawGroup(group, counter);
  }
  glCullFace(GL_BACK);
  glStencilMask(0xff);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
}

void MeshPass::DrawSprites(const WorldView& view, DrawCounter& counter) {
  if (sprites_.empty()) return;
  sprite_->Use();
  glUniformMatrix4fv(sprite_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform1i(sprite_->Uniform("uPictures"), 0);
  glEnable(GL_DEPTH_TEST);
  // Sprites are hidden by nearer opaque meshes but write no depth, so they don't cut holes in
  // blended pixels drawn later.
  glDepthMask(GL_FALSE);
  // Both sides of a sprite are drawn.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  for (const Group& group : sprites_) {
    glBindTexture(GL_TEXTURE_2D, group.texture);
    DrawGroup(group, counter);
  }
  glDepthMask(GL_TRUE);
}

}  // namespace engine
