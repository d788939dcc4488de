#pragma once

#include <vector>

#include "engine/render/render_ids.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Renderer;

// The glyph atlas of the canvas's text and a renderer texture for each of its pages, kept up to date by
// uploading only what changed.
class GlyphTextures {
 public:
  explicit GlyphTextures(Renderer& renderer) : renderer_(renderer) {}
  ~GlyphTextures();
  GlyphTextures(const GlyphTextures&) = delete;
  GlyphTextures& operator=(const GlyphTextures&) = delete;

  GlyphAtlas& Atlas() { return atlas_; }
  // The page's texture, made on first use; its pixels arrive with the next Upload.
  TextureId PageTexture(int page);
  // Copies the pages' dirty regions into their textures.
  void Upload();
  // Regions copied so far.
  int UploadCount() const { return uploads_; }

 private:
  Renderer& renderer_;
  GlyphAtlas atlas_;
  std::vector<TextureId> pages_;
  int uploads_ = 0;
};

}  // namespace engine
