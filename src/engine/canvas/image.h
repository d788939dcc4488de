#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/canvas/sprite_info.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

// A sprite (or a plain colour, without one) in the object's rectangle: stretched, nine-sliced by the sprite's
// borders, or filled in part. Layouts see the sprite's size as the preferred size.
class Image : public Graphic, public LayoutItem {
 public:
  static void Reflect(TypeInfo<Image>& type);

  // Not "type": content files name the class by that key.
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  // Canvas units per sprite pixel of the sliced borders.
  float borderScale = 1;

  const std::string& Sprite() const { return sprite_.name; }
  void SetSprite(std::string name);
  // A renderer texture in place of a sprite, with its uv rectangle (u0, v0, u1, v1); 0 goes back to the sprite.
  void SetTexture(std::uint32_t texture, glm::vec4 uv = {0, 0, 1, 1});
  // A picture made at run time (a download) in place of the sprite; none goes back to the sprite. Its own width
  // and height are the size layouts and preserveAspect see.
  void SetBitmap(std::shared_ptr<const Bitmap> bitmap);
  const std::shared_ptr<const Bitmap>& GetBitmap() const { return bitmap_; }
  // Shown in place of the sprite while set (a button's pressed look); empty shows the sprite again.
  void SetOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
  const std::string& ShownSprite() const { return overrideSprite_.empty() ? sprite_.name : overrideSprite_; }
  // Sizes the rectangle to the sprite.
  void SetNativeSize();

  void Draw(CanvasDrawContext& context) const override;

  float MinSize(int) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int) const override { return -1; }

  // For content files: the sprite name, checked against the sprites there are.
  SpriteName SpriteField() const { return sprite_; }
  void SetSpriteField(SpriteName name) { SetSprite(std::move(name.name)); }

 private:
  CanvasSpriteRef Picture() const;
  std::optional<SpriteInfo> ShownInfo() const;
  CanvasCorners AspectQuad(const SpriteInfo* info) const;

  SpriteName sprite_;
  std::string overrideSprite_;
  std::uint32_t texture_ = 0;
  glm::vec4 uv_{0, 0, 1, 1};
  std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace engine
