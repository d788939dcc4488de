#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text_style.h"
#include "engine/text/glyph_quads.h"

namespace engine {

class CanvasList;
class GlyphTextures;
class TextLayoutCache;
struct CanvasTextItem;

// The soft shadow under outlined lettering, in em of the text's size: offset (y up) and blur radius; it takes
// the outline's colour at this opacity. Opacity 0 draws none.
struct LetteringShadow {
  glm::vec2 offset{0, -0.07f};
  float blur = 0.06f;
  float opacity = 0.45f;
};

// Draws canvas texts as glyph quads rasterised at the pixels they cover, so that lettering stays sharp at any
// window size. A text's quads are kept while it is drawn frame after frame and made anew when the glyph atlas
// starts over.
class TextPainter {
 public:
  TextPainter(std::shared_ptr<TextLayoutCache> layouts, GlyphTextures& glyphs);
  ~TextPainter();

  // Lets go of the quads of texts drawn neither in the frame that ends nor the one before.
  void BeginFrame();
  // pixelsPerUnit: the scale factor of the text's canvas.
  void Paint(const CanvasTextItem& item, float pixelsPerUnit, CanvasList& out);

  const LetteringShadow& Shadow() const { return shadow_; }
  void SetShadow(const LetteringShadow& shadow);
  // Texts whose glyph quads were made, counted over all frames.
  int QuadBuildCount() const { return builds_; }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    glm::vec2 box{0, 0};
    float pixelScale = 1;
    glm::vec4 color{1};
    glm::vec4 outlineColor{0};
    float outlineWidth = 0;
    int visibleCount = -1;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Quads {
    std::vector<GlyphQuad> quads;
    int generation = -1;
  };

  const std::vector<GlyphQuad>& QuadsFor(const CanvasTextItem& item, float pixelScale);
  TextLook LookFor(const CanvasTextItem& item, float pixelScale, float fontSize) const;

  std::shared_ptr<TextLayoutCache> layouts_;
  GlyphTextures& glyphs_;
  LetteringShadow shadow_;
  std::unordered_map<Key, Quads, KeyHash> current_;
  std::unordered_map<Key, Quads, KeyHash> previous_;
  int builds_ = 0;
};

}  // namespace engine
