/*
 * Resolves a sprite reference to a texture and region. Named sprites share one texture per atlas
 * picture, kept until destruction; bitmaps made at run time get a texture each, tracked through
 * weak pointers so that this cache does not keep them alive.
 */
#include "engine/canvas_render/sprite_textures.h"

#include "engine/assets/asset_cache.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/sprite_atlases.h"
#include "engine/canvas/canvas_draw_list.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Turns two corners into a corner and a size: (0.25, 0.5, 0.75, 1) becomes (0.25, 0.5, 0.5, 0.5).
glm::vec4 RegionOf(glm::vec4 uv) { return {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y}; }

}  // namespace

SpriteTextures::~SpriteTextures() {
  for (const auto& [path, texture] : textures_) {
    // An atlas picture that could not be read is stored without a texture, so there may be nothing
    // to destroy.
    if (texture) renderer_.DestroyTexture(texture);
  }
  for (const auto& [address, made] : made_) renderer_.DestroyTexture(made.texture);
}

std::optional<PaintPicture> SpriteTextures::Find(const CanvasSpriteRef& picture) {
  // A bitmap counts only when neither a name nor a texture is given, and is drawn whole, whatever
  // its uv says.
  if (picture.sprite.empty() && picture.texture == 0 && picture.bitmap) {
    return PaintPicture{BitmapTexture(picture.bitmap), {0, 0, 1, 1}};
  }
  if (picture.sprite.empty()) return PaintPicture{TextureId{picture.texture}, RegionOf(picture.uv)};
  const AtlasSprite* sprite = sprites::Find(picture.sprite);
  if (!sprite) {
    if (reported_.insert(picture.sprite).second) LogError("Unknown sprite \"{}\" is not drawn", picture.sprite);
    return std::nullopt;
  }
  TextureId texture = AtlasTexture(sprites::Atlases().at(static_cast<std::size_t>(sprite->atlas)).imagePath);
  if (!texture) return std::nullopt;
  return PaintPicture{texture, RegionOf(sprites::UvRect(*sprite))};
}

TextureId SpriteTextures::AtlasTexture(int atlas) {
  const auto& atlases = sprites::Atlases();
  if (atlas < 0 || atlas >= static_cast<int>(atlases.size())) return {};
  return AtlasTexture(atlases[static_cast<std::size_t>(atlas)].imagePath);
}

TextureId SpriteTextures::BitmapTexture(const std::shared_ptr<const Bitmap>& bitmap) {
  // The address alone is not enough: a new bitmap can be allocated where a dead one was. The weak
  // pointer of the dead one locks to null, so the match fails and a new texture is made.
  if (auto found = made_.find(bitmap.get()); found != made_.end() && found->second.bitmap.lock() == bitmap) {
    return found->second.texture;
  }
  // Sweeps only when a texture is about to be made. It also removes a dead entry at this same
  // address, whose texture would otherwise be lost when the entry is overwritten below.
  std::erase_if(made_, [this](const auto& entry) {
    if (!entry.second.bitmap.expired()) return false;
    renderer_.DestroyTexture(entry.second.texture);
    return true;
  });
  TextureId texture = renderer_.CreateTexture(*bitmap);
  made_[bitmap.get()] = MadeTexture{bitmap, texture};
  return texture;
}

TextureId SpriteTextures::AtlasTexture(const std::string& imagePath) {
  if (auto found = textures_.find(imagePath); found != textures_.end()) return found->second;
  TextureId texture;
  // The cache logs a picture it cannot read; it is not asked again.
  if (std::shared_ptr<Bitmap> image = assets::Load<Bitmap>(imagePath)) {
    texture = renderer_.CreateTexture(*image);
    // The pixels live on in the texture only.
    assets::Unload(imagePath);
  }
  // Stored even when loading failed; the empty entry is what stops a new attempt at each drawing.
  textures_.emplace(imagePath, texture);
  return texture;
}

}  // namespace engine
