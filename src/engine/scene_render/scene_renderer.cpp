/*
 * Fills a Frame from the scene: the main camera and light, a draw for each visible mesh renderer,
 * then particles and world lines. Meshes and atlas textures are created on first use and cached in
 * the SceneRenderer, so later frames reuse their ids.
 */
#include "engine/scene_render/scene_renderer.h"

#include <algorithm>

#include "engine/assets/asset_cache.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/sprite_atlases.h"
#include "engine/core/log.h"
#include "engine/particles/world_effects.h"
#include "engine/render/picture_shadow.h"
#include "engine/render/tile_mesh.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/scene_render/scene_light.h"

namespace engine {
namespace {

glm::vec4 Vec(Color color) { return {color.r, color.g, color.b, color.a}; }

// The renderer takes picture regions as x, y, width, height.
glm::vec4 Region(const AtlasSprite& sprite) {
  // UvRect gives two corners: (0.25, 0.5, 0.5, 1) becomes origin (0.25, 0.5) and size (0.25, 0.5).
  glm::vec4 uv = sprites::UvRect(sprite);
  return {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
}

}  // namespace

SceneRenderer::SceneRenderer(Renderer& renderer) : renderer_(renderer) {}

MeshId SceneRenderer::MeshNamed(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end()) return it->second;
  MeshId id;
  if (name == "tile") {
    // The tile has a separate, simpler call path for shadows: its caster mesh is passed along with
    // the visible one.
    MeshData caster = BuildTileShadowCaster();
    id = renderer_.CreateMesh(BuildTileMesh(), &caster);
  } else if (name == "box") {
    id = renderer_.CreateMesh(BuildBoxMesh(glm::vec3(1)));
  } else if (name == "quad") {
    id = renderer_.CreateMesh(BuildQuadMesh());
  } else if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.push_back(name);
    LogError("There is no built-in mesh \"{}\"", name);
  }
  // An unknown name is cached too, with an empty id, so later lookups end at the map and AddMesh
  // draws nothing for it.
  meshes_[name] = id;
  return id;
}

// Grows the vector to reach the index: atlas 3 on an empty vector makes 4 slots. The reference
// holds only until the next growth.
TextureId& SceneRenderer::Slot(std::vector<TextureId>& textures, int atlas) {
  if (textures.size() <= static_cast<std::size_t>(atlas)) textures.resize(static_cast<std::size_t>(atlas) + 1);
  return textures[static_cast<std::size_t>(atlas)];
}

TextureId SceneRenderer::AtlasTexture(int atlas) {
  if (atlas < 0 || atlas >= static_cast<int>(sprites::Atlases().size())) return {};
  TextureId& texture = Slot(atlasTextures_, atlas);
  // A failed load leaves the slot empty, so the next call tries again.
  if (!texture) {
    std::shared_ptr<Bitmap> image = assets::Load<Bitmap>(sprites::Atlases()[static_cast<std::size_t>(atlas)].imagePath);
    // Tile faces carry the soft shadow of their picture, baked in once.
    if (image) texture = renderer_.CreateTexture(AddPictureShadow(*image), true);
  }
  return texture;
}

void SceneRenderer::AddMesh(Frame& frame, const MeshRenderer& renderer) {
  MeshId mesh = MeshNamed(renderer.mesh);
  if (!mesh) return;
  MeshDraw draw;
  draw.mesh = mesh;
  draw.material = renderer.material;
  draw.transform = renderer.Owner().LocalToWorld();
  draw.color = Vec(renderer.color);
  draw.castsShadow = renderer.castsShadow;
  draw.receivesShadow = renderer.receivesShadow;
  if (const AtlasSprite* front = sprites::Find(renderer.frontPicture.name)) {
    draw.texture = AtlasTexture(front->atlas);
    draw.frontPicture = Region(*front);
    const AtlasSprite* back = sprites::Find(renderer.backPicture.name);
    // A draw carries one texture, so a back picture from another atlas cannot be shown; the
    // front's region stands in for it, as it does when there is no back.
    draw.backPicture = back && back->atlas == front->atlas ? Region(*back) : draw.frontPicture;
  } else if (draw.material == Material::LitPicture) {
    // Without a front picture there is no texture to sample, so the mesh falls back to its plain
    // color.
    draw.material = Material::LitColor;
  }
  if (auto* outline = renderer.Owner().GetComponent<MeshOutline>(); outline && outline->IsActiveAndEnabled()) {
    draw.outlineWidth = outline->width;
    draw.outlineColor = Vec(outline->color);
  }
  frame.meshes.push_back(draw);
}

void SceneRenderer::BuildWorld(Frame& frame) {
  SceneCamera* camera = SceneCamera::Main();
  // With no camera the frame is left untouched, particles and lines included.
  if (!camera) return;
  frame.camera = camera->ToRenderCamera();
  frame.clearColor = Vec(camera->background);
  frame.renderScale = camera->renderScale;
  // With no light enabled, the frame keeps the light it came with.
  if (SceneLight* light = SceneLight::Main()) frame.light = light->ToRenderLight();
  frame.meshes.reserve(MeshRenderer::Visible().size());
  for (const MeshRenderer* renderer : MeshRenderer::Visible()) AddMesh(frame, *renderer);
  // The effect lookup may be unset, and calling an empty std::function would throw, so an empty id
  // is returned instead.
  AtlasTextureLookup effects = [this](int atlas) { return effectTextures_ ? effectTextures_(atlas) : TextureId(); };
  AppendParticleBillboards(frame, effects);
  AppendWorldLines(frame, effects);
}

}  // namespace engine
