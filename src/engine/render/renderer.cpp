/*
 * Turns a Frame into GL draws and owns the textures and meshes those draws name by id. Render
 * paints bars when the area is smaller than the window, then the world through DrawWorld if there
 * is a camera, and last the canvas over the same area. DrawWorld prepares the instances, refreshes
 * the shadow map if needed, and draws meshes, outlines, sprites and quads into the window or a
 * scaled target. The steps share the bound framebuffer, viewport, scissor and write masks, so
 * their order matters.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/quad_pass.h"
#include "engine/render/render_targets.h"
#include "engine/render/slot_table.h"
#include "engine/render/world_quads.h"

namespace engine {
namespace {

// Fits an orthographic box around the shadow centre. The eye stands two radii back against the
// light and the depth range is four radii, so the centre lies halfway: radius 5 puts the eye 10
// away and covers depths 0 to 20. The lower limit on the radius keeps the box from collapsing.
glm::mat4 LightViewProjection(const DirectionalLight& light) {
  const glm::vec3 direction = glm::normalize(light.direction);
  const ShadowSettings& shadows = light.shadows;
  const float radius = std::max(shadows.radius, 0.01f);
  // An up vector parallel to the view direction would break lookAt, so a nearly vertical light
  // uses z instead.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 eye = shadows.center - direction * radius * 2.f;
  return glm::ortho(-radius, radius, -radius, radius, 0.f, radius * 4.f) * glm::lookAt(eye, shadows.center, up);
}

// Rounds to whole pixels with at least one each way: 1280 x 720 at 0.5 gives 640 x 360, and a
// scale under 0.1 counts as 0.1.
glm::ivec2 ScaledSize(glm::ivec2 size, float scale) {
  const glm::vec2 scaled = glm::round(glm::vec2(size) * std::clamp(scale, 0.1f, 1.f));
  return glm::max(glm::ivec2(scaled), glm::ivec2(1));
}

// The corner is clamped into the window first, then the size into what remains: in a window 800
// wide, x 700 with width 200 is cut to width 100. The result is at least 1 x 1, so the aspect
// ratio never divides by zero.
glm::ivec4 AreaOf(const Frame& frame, glm::ivec2 window) {
  if (!frame.area) return {0, 0, window};
  const glm::ivec2 from = glm::clamp(glm::ivec2(frame.area->x, frame.area->y), glm::ivec2(0), window - 1);
  const glm::ivec2 size = glm::clamp(glm::ivec2(frame.area->z, frame.area->w), glm::ivec2(1), window - from);
  return {from, size};
}

// Draws into an area of the window's framebuffer, clears included.
void TargetArea(glm::ivec4 area) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(area.x, area.y, area.z, area.w);
  // glClear ignores the viewport but obeys the scissor, which is what confines a clear to the
  // area.
  glScissor(area.x, area.y, area.z, area.w);
  glEnable(GL_SCISSOR_TEST);
}

// Clears obey the write masks, so these are opened first; a mask left closed by an earlier pass
// would let old contents survive.
void ClearTarget(glm::vec4 color) {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Renderer::State {
  SlotTable<GpuTexture> textures;
  SlotTable<GpuMesh> meshes;
  MeshPass meshPass;
  QuadPass quadPass;
  ShadowMap shadowMap;
  ScaledTarget scaledTarget;
  QuadGeometry worldQuads;
  GpuTexture white;
  glm::ivec2 lastViewport{0};

  void DrawWorld(const Frame& frame, glm::ivec4 area, DrawCounter& counter);
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
  const glm::u8vec4 white(255);
  // One opaque white texel, which leaves a colour unchanged when a shader multiplies by it.
  state_->white = UploadTexture({1, 1}, &white.x, {});
  // Meshes wind their outer faces by the right-hand rule, which a left-handed view shows clockwise.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDepthFunc(GL_LEQUAL);
}

// Runs while the state still exists. The shadow map and the scaled target free their GL objects in
// their own destructors afterwards.
Renderer::~Renderer() {
  state_->textures.ForEach([](GpuTexture& texture) { ReleaseTexture(texture); });
  state_->meshes.ForEach([](GpuMesh& mesh) { ReleaseMesh(mesh); });
  ReleaseTexture(state_->white);
}

TextureId Renderer::CreateTexture(const Bitmap& image, bool mipmaps) {
  if (image.Empty()) throw std::invalid_argument("cannot make a texture of an empty picture");
  return {state_->textures.Add(UploadTexture({image.width, image.height}, image.pixels.data(), {.mipmaps = mipmaps}))};
}

TextureId Renderer::CreateTexture(glm::ivec2 size, bool mipmaps) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("cannot make an empty texture");
  // Zeroed pixels are uploaded because storage allocated without data has undefined contents.
  const Bitmap clear = Bitmap::Filled(size.x, size.y, glm::u8vec4(0));
  return {state_->textures.Add(UploadTexture(size, clear.pixels.data(), {.mipmaps = mipmaps}))};
}

bool Renderer::UpdateTexture(TextureId texture, glm::ivec2 offset, const Bitmap& pixels) {
  const GpuTexture* found = state_->textures.Find(texture.value);
  if (found == nullptr) return false;
  const glm::ivec2 end = offset + glm::ivec2(pixels.width, pixels.height);
  // The whole region must fit: 10 pixels from x 250 end at 260, which a texture 256 wide refuses.
  if (offset.x < 0 || offset.y < 0 || end.x > found->size.x || end.y > found->size.y) return false;
  if (!pixels.Empty()) UpdateTextureRegion(*found, offset, pixels);
  return true;
}

void Renderer::DestroyTexture(TextureId texture) {
  // Remove yields the value once, so a repeated or unknown id does nothing.
  if (auto removed = state_->textures.Remove(texture.value)) ReleaseTexture(*removed);
}

glm::ivec2 Renderer::TextureSize(TextureId texture) const {
  const GpuTexture* found = state_->textures.Find(texture.value);
  return found != nullptr ? found->size : glm::ivec2(0);
}

MeshId Renderer::CreateMesh(const MeshData& mesh, const MeshData* shadowCaster) {
  // Both meshes are validated before any upload, so a rejected one leaves no buffers behind.
  mesh.Validate();
  if (shadowCaster != nullptr) shadowCaster->Validate();
  GpuMesh gpu{.shape = UploadGeometry(mesh, state_->meshPass.InstanceBuffer())};
  // Records whether the caster has buffers of its own or shares those of the shape, which must not
  // be freed twice.
  gpu.ownCaster = shadowCaster != nullptr;
  gpu.caster = gpu.ownCaster ? UploadGeometry(*shadowCaster, state_->meshPass.InstanceBuffer()) : gpu.shape;
  return {state_->meshes.Add(gpu)};
}

void Renderer::DestroyMesh(MeshId mesh) {
  if (auto removed = state_->meshes.Remove(mesh.value)) ReleaseMesh(*removed);
}

// Needs frame.camera to be set, which Render checks before calling.
void Renderer::State::DrawWorld(const Frame& frame, glm::ivec4 area, DrawCounter& counter) {
  const Camera& camera = *frame.camera;
  const float aspect = static_cast<float>(area.z) / static_cast<float>(area.w);
  WorldView view{.viewProjection = ProjectionMatrix(camera, aspect) * ViewMatrix(camera),
                 .lightViewProjection = LightViewProjection(frame.light),
                 .cameraPosition = camera.position,
                 .cameraForward = camera.rotation * glm::vec3(0, 0, 1),
                 .light = &frame.light,
                 .shadowTexture = shadowMap.Texture(),
                 .whiteTexture = white.id};
  meshPass.Prepare(frame, view, meshes, textures);

  if (frame.light.shadows.enabled && meshPass.HasShadowCasters()) {
    // A settled pile casts the same shadows frame after frame.
    if (!meshPass.ShadowsUnchanged()) {
      // Render may have left the scissor on for the window, which would cut off part of the map.
      glDisable(GL_SCISSOR_TEST);
      shadowMap.Bind(std::clamp(frame.light.shadows.mapSize, 16, 4096));
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      glEnable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      meshPass.DrawShadows(view, counter);
    }
    // Also reached when the drawing was skipped, as the map then still holds the depths of an
    // earlier frame. The texture is fetched again because Bind may have replaced it since the view
    // was filled in.
    view.shadowsDrawn = true;
    view.shadowTexture = shadowMap.Texture();
  }

  const bool scaled = frame.renderScale < 0.999f;
  if (scaled) {
    // The scissor box is in window pixels and would clip both the smaller target and the later
    // blit.
    glDisable(GL_SCISSOR_TEST);
    scaledTarget.Bind(ScaledSize({area.z, area.w}, frame.renderScale));
  } else {
    TargetArea(area);
  }
  ClearTarget(frame.clearColor);
  meshPass.DrawOpaque(view, counter);
  meshPass.DrawOutlines(view, counter);
  meshPass.DrawSprites(view, counter);
  BuildWorldQuads(frame, camera, worldQuads);
  quadPass.Draw(worldQuads, view.viewProjection, true, textures, white.id, counter);
  if (scaled) scaledTarget.BlitTo(0, area);
}

void Renderer::Render(const Frame& frame) {
  DrawCounter counter;
  const glm::ivec2 viewport = glm::max(frame.viewportSize, glm::ivec2(1));
  const glm::ivec4 area = AreaOf(frame, viewport);
  state_->lastViewport = viewport;
  if (area != glm::ivec4(0, 0, viewport)) {
    TargetArea({0, 0, viewport});
    ClearTarget(frame.barColor);
  }
  if (frame.camera) {
    state_->DrawWorld(frame, area, counter);
  } else {
    TargetArea(area);
    ClearTarget(frame.clearColor);
  }

  // A scaled world leaves the target's viewport set and the scissor off, so both are set again for
  // the canvas.
  TargetArea(area);
  if (frame.camera) {
    // The world may have left outline marks in the stencil that the canvas masks use.
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  const glm::vec2 canvasSize = frame.canvas.Size();
  // Canvas units stretch over the area from its bottom left corner, whatever its size in pixels.
  const glm::mat4 canvasProjection = glm::ortho(0.f, canvasSize.x, 0.f, canvasSize.y, -1.f, 1.f);
  state_->quadPass.Draw(frame.canvas.Geometry(), canvasProjection, false, state_->textures, state_->white.id, counter);
  glDisable(GL_SCISSOR_TEST);

  stats_ = {.drawCalls = counter.draws,
            .shadowDrawCalls = counter.shadowDraws,
            .meshInstances = state_->meshPass.InstanceCount(),
            .canvasBatches = static_cast<int>(frame.canvas.Geometry().Batches().size())};
  // Without a camera Prepare did not run, so the mesh pass's count does not belong to this frame.
  if (!frame.camera) stats_.meshInstances = 0;
}

Bitmap Renderer::ReadPixels() const {
  const glm::ivec2 size = state_->lastViewport;
  Bitmap image{.width = size.x, .height = size.y};
  image.pixels.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  if (size.x <= 0 || size.y <= 0) return image;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> rows(image.pixels.size());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads from the bottom row up.
  const size_t stride = static_cast<size_t>(size.x) * 4;
  // With a height of 3, image row 0 copies GL row 2 and image row 2 copies GL row 0.
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size.y - 1 - y) * stride), stride,
                image.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
  }
  return image;
}

void Renderer::Finish() const { glFinish(); }

}  // namespace engine
