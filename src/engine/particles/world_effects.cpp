/*
 * Adds the enabled particle systems and lines that are not under a canvas to the frame, as
 * billboards and world lines. Both functions walk the list of enabled components, look up the
 * sprite's place in its atlas once per component, and copy out values, so the frame keeps no
 * pointer to a component.
 */
#include "engine/particles/world_effects.h"

#include "engine/assets/sprite_atlases.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

glm::vec4 Vec(Color color) { return {color.r, color.g, color.b, color.a}; }

// Where a sprite shows: its atlas texture and its region there as x, y, width, height.
struct SpritePlace {
  TextureId texture;
  glm::vec4 region{0, 0, 1, 1};
  float aspect = 1;  // height over width
};

// An empty or unknown name returns the defaults: the texture left unset, the full region and a
// square shape. The atlas rectangle arrives as two corners, so 0.25, 0.5, 0.75, 1 becomes the
// region 0.25, 0.5, 0.5, 0.5.
SpritePlace PlaceOf(const std::string& name, const AtlasTextureLookup& atlasTexture) {
  SpritePlace place;
  const AtlasSprite* sprite = name.empty() ? nullptr : sprites::Find(name);
  if (!sprite) return place;
  place.texture = atlasTexture(sprite->atlas);
  glm::vec4 uv = sprites::UvRect(*sprite);
  place.region = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
  if (sprite->size.x > 0) place.aspect = sprite->size.y / sprite->size.x;
  return place;
}

}  // namespace

void AppendParticleBillboards(Frame& frame, const AtlasTextureLookup& atlasTexture) {
  std::vector<DrawnParticle> drawn;
  for (const ParticleSystem* system : ParticleSystem::Enabled()) {
    // Systems under a canvas draw themselves through DrawOnCanvas and would appear twice if they
    // were added here.
    if (system->ParticleCount() == 0 || system->DrawsOnCanvas()) continue;
    SpritePlace place = PlaceOf(system->sprite.name, atlasTexture);
    // CollectDrawn only appends, so without this the previous system's particles would be drawn
    // again with this one's sprite.
    drawn.clear();
    system->CollectDrawn(drawn);
    for (const DrawnParticle& particle : drawn) {
      frame.billboards.push_back({.texture = place.texture,
                                  .position = particle.position,
                                  .size = {particle.size, particle.size * place.aspect},
                                  .rotation = particle.rotation,
                                  .color = Vec(particle.color),
                                  .region = place.region,
                                  .blend = system->blend});
    }
  }
}

void AppendWorldLines(Frame& frame, const AtlasTextureLookup& atlasTexture) {
  std::vector<float> widths;
  std::vector<Color> colors;
  for (const LineRenderer* line : LineRenderer::Enabled()) {
    if (line->PointCount() < 2 || line->DrawsOnCanvas()) continue;
    SpritePlace place = PlaceOf(line->sprite.name, atlasTexture);
    WorldLine drawn{
        .points = line->WorldPoints(), .texture = place.texture, .region = place.region, .blend = line->blend};
    // Measured on the transformed points just stored, so widths and colours match them one to one.
    // PointLooks clears both buffers itself, which lets them be reused from line to line.
    line->PointLooks(drawn.points, widths, colors);
    drawn.widths = widths;
    for (Color color : colors) drawn.colors.push_back(Vec(color));
    frame.lines.push_back(std::move(drawn));
  }
}

}  // namespace engine
