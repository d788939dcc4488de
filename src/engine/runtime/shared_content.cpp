#include "engine/runtime/shared_content.h"

#include "engine/assets/sprite_atlases.h"
#include "engine/canvas/sprite_info.h"

namespace engine {

void LoadSharedContent() {
  sprites::LoadAtlases();
  SetSpriteLookup([](std::string_view name) -> std::optional<SpriteInfo> {
    const AtlasSprite* sprite = sprites::Find(name);
    if (!sprite) return std::nullopt;
    return SpriteInfo{sprite->size, sprite->border};
  });
}

}  // namespace engine
