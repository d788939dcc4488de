/*
 * Loads the sprite atlases and gives the canvas a lookup into them and a text measurer.
 */
#include "engine/runtime/shared_content.h"

#include "engine/assets/sprite_atlases.h"
#include "engine/canvas/sprite_info.h"
#include "engine/canvas_render/canvas_text_metrics.h"
#include "engine/canvas_render/text_layout_cache.h"

namespace engine {

std::shared_ptr<TextLayoutCache> SharedTextLayouts() {
  // The static keeps its own share, so the cache outlives a painter or measurer that lets go of
  // it.
  static std::shared_ptr<TextLayoutCache> layouts = std::make_shared<TextLayoutCache>();
  return layouts;
}

void LoadSharedContent() {
  sprites::LoadAtlases();
  SetSpriteLookup([](std::string_view name) -> std::optional<SpriteInfo> {
    const AtlasSprite* sprite = sprites::Find(name);
    if (!sprite) return std::nullopt;
    return SpriteInfo{sprite->size, sprite->border};
  });
  SetTextMetrics(std::make_shared<CanvasTextMetrics>(SharedTextLayouts()));
}

}  // namespace engine
