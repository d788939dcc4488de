#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/canvas/text_style.h"

namespace engine {

// A run of text in the object's rectangle: wrapped or not, shrunk to fit between two sizes, with an outline,
// and with colour spans and links when rich. Layouts see its measured size: unwrapped for the width, wrapped to
// the width given for the height. The text module shapes and draws it; sizes come from the installed metrics.
class Text : public Graphic, public LayoutItem {
 public:
  static void Reflect(TypeInfo<Text>& type);

  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  // How many code points show, -1 for all: typed-out text.
  int visibleCount = -1;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size);
  Alignment GetAlignment() const { return style_.alignment; }
  void SetAlignment(Alignment alignment);
  bool Wrap() const { return style_.wrap; }
  void SetWrap(bool wrap);
  bool BestFit() const { return style_.bestFit; }
  void SetBestFit(bool bestFit);
  float MinFontSize() const { return style_.minFontSize; }
  void SetMinFontSize(float size);
  float MaxFontSize() const { return style_.maxFontSize; }
  void SetMaxFontSize(float size);
  float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool RichText() const { return style_.richText; }
  void SetRichText(bool rich);

  // The text's size unwrapped, or wrapped to maxWidth when that is above 0.
  glm::vec2 Measure(float maxWidth = 0) const;

  void Draw(CanvasDrawContext& context) const override;

  void CalculateLayoutHorizontal() override;
  void CalculateLayoutVertical() override;
  float MinSize(int) const override { return 0; }
  float PreferredSize(int axis) const override { return preferred_[axis]; }
  float FlexibleSize(int) const override { return -1; }

 private:
  // Changes one setting of the style through SetStyle, which marks the layout only when something changed.
  template <typename F>
  void SetStyleField(F TextStyle::* field, F value) {
    TextStyle style = style_;
    style.*field = value;
    SetStyle(style);
  }

  void MarkDirty();

  std::string text_;
  TextStyle style_;
  glm::vec2 preferred_{0, 0};
};

}  // namespace engine
