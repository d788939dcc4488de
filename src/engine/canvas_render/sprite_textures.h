#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/render_ids.h"

namespace engine {

class Renderer;
struct Bitmap;
struct CanvasSpriteRef;

// A picture to draw: the texture (none for plain colour) and the region of it, (x, y, width, height) from its
// top left as the renderer's quads take it.
struct PaintPicture {
  TextureId texture;
  glm::vec4 region{0, 0, 1, 1};
};

// The built sprite atlases as renderer textures, each read from the content folders the first time one of its
// sprites is drawn; and the pictures made at run time, each a texture from its first drawing until it is gone.
class SpriteTextures {
 public:
  explicit SpriteTextures(Renderer& renderer) : renderer_(renderer) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Nothing for a sprite that cannot be drawn: an unknown name (logged once a name) or an atlas picture that
  // cannot be read (logged once a picture).
  std::optional<PaintPicture> Find(const CanvasSpriteRef& picture);

  int TextureCount() const { return static_cast<int>(textures_.size()); }
  // The texture of a built atlas by its index, as world effects take it; none when it cannot be read.
  TextureId AtlasTexture(int atlas);

 private:
  TextureId AtlasTexture(const std::string& imagePath);
  TextureId BitmapTexture(const std::shared_ptr<const Bitmap>& bitmap);

  struct MadeTexture {
    std::weak_ptr<const Bitmap> bitmap;
    TextureId texture;
  };

  Renderer& renderer_;
  // By the atlas picture's content path; none for a picture that could not be read.
  std::map<std::string, TextureId, std::less<>> textures_;
  std::set<std::string, std::less<>> reported_;
  // By the picture's address; an entry whose picture has died is dropped, with its texture, at the next upload.
  std::map<const Bitmap*, MadeTexture> made_;
};

}  // namespace engine
