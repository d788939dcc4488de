/*
 * Shows a texture, a bitmap or a named sprite in a rectangle, as a plain, sliced or filled
 * picture. ShownInfo supplies the source's size and border for layout and drawing, and Picture
 * supplies the reference to draw. Both pick the source in the same order, texture before bitmap
 * before sprite, and must stay in step or the measurements would belong to another picture.
 * Changing the sprite name or the bitmap marks the layout dirty, because the preferred size
 * follows the source.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/assets/bitmap.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

void Image::Reflect(TypeInfo<Image>& type) {
  type.Base<Graphic>()
      .Property("sprite", &Image::SpriteField, &Image::SetSpriteField)
      .Field("imageType", &Image::imageType)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("borderScale", &Image::borderScale)
      .Method("SetSprite", &Image::SetSprite)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(std::string name) {
  // Setting the same name again costs no layout pass.
  if (name == sprite_.name) return;
  sprite_.name = std::move(name);
  if (RectTransform* rect = Rect()) rect->MarkLayoutDirty();
}

void Image::SetTexture(std::uint32_t texture, glm::vec4 uv) {
  texture_ = texture;
  uv_ = uv;
}

void Image::SetBitmap(std::shared_ptr<const Bitmap> bitmap) {
  bitmap_ = std::move(bitmap);
  if (RectTransform* rect = Rect()) rect->MarkLayoutDirty();
}

std::optional<SpriteInfo> Image::ShownInfo() const {
  // A raw texture comes with no size here, so native size, aspect fitting and slicing do not apply
  // to it, and its preferred size is 0.
  if (texture_ != 0) return std::nullopt;
  if (bitmap_) return SpriteInfo{{static_cast<float>(bitmap_->width), static_cast<float>(bitmap_->height)}, {}};
  return FindSpriteInfo(ShownSprite());
}

void Image::SetNativeSize() {
  std::optional<SpriteInfo> info = ShownInfo();
  RectTransform* rect = Rect();
  if (!info || !rect) return;
  rect->SetSizeWithCurrentAnchors(0, info->size.x);
  rect->SetSizeWithCurrentAnchors(1, info->size.y);
}

float Image::PreferredSize(int axis) const {
  std::optional<SpriteInfo> info = ShownInfo();
  return info ? info->size[axis] : 0;
}

CanvasSpriteRef Image::Picture() const {
  CanvasSpriteRef picture;
  if (texture_ != 0) {
    picture.texture = texture_;
    picture.uv = uv_;
  } else if (bitmap_) {
    picture.bitmap = bitmap_;
  } else {
    picture.sprite = ShownSprite();
  }
  return picture;
}

CanvasCorners Image::AspectQuad(const SpriteInfo* info) const {
  RectTransform* rect = Rect();
  if (!rect) return {};
  CanvasRect local = rect->Rect();
  if (preserveAspect && info && info->size.x > 0 && info->size.y > 0 && local.size.x > 0 && local.size.y > 0) {
    float spriteAspect = info->size.x / info->size.y;
    glm::vec2 fitted = local.size;
    // A 200 by 100 sprite has aspect 2. In a 300 by 100 rectangle the ratio 3 is larger, so the
    // width shrinks to 200; with a pivot of 0.5 the left edge then moves in by 50.
    if (local.size.x / local.size.y > spriteAspect) {
      fitted.x = local.size.y * spriteAspect;
    } else {
      fitted.y = local.size.x / spriteAspect;
    }
    // The picture shrinks towards the pivot.
    local.min += (local.size - fitted) * rect->Pivot();
    local.size = fitted;
  }
  glm::vec2 low = local.min;
  glm::vec2 high = local.Max();
  // The corners run from the low corner up the left side, across, and down the right; the slicing
  // code measures its sides by these indices.
  return {rect->LocalToCanvas(low), rect->LocalToCanvas({low.x, high.y}), rect->LocalToCanvas(high),
          rect->LocalToCanvas({high.x, low.y})};
}

void Image::Draw(CanvasDrawContext& context) const {
  RectTransform* rect = Rect();
  if (!rect) return;
  std::optional<SpriteInfo> info = ShownInfo();
  Color drawn = DrawColor(context.alpha);
  // Without a known size and a border there is nothing to slice, and the image falls through to
  // the plain item at the end.
  if (imageType == ImageType::Sliced && info && info->border != glm::vec4(0) && info->size.x > 0 && info->size.y > 0) {
    glm::vec4 edges = info->border * borderScale;
    glm::vec2 size = rect->Rect().size;
    float across = edges.x + edges.z;
    float up = edges.y + edges.w;
    // Opposite edges that would overlap shrink in proportion: 30 and 30 in a width of 40 become 20
    // each.
    if (across > size.x && across > 0) {
      edges.x *= size.x / across;
      edges.z *= size.x / across;
    }
    if (up > size.y && up > 0) {
      edges.y *= size.y / up;
      edges.w *= size.y / up;
    }
    // Taken from the unscaled border, since borderScale changes the drawn thickness and not the
    // part of the sprite it samples: a border of 10 on a width of 40 is 0.25.
    glm::vec4 uvEdges{info->border.x / info->size.x, info->border.y / info->size.y, info->border.z / info->size.x,
                      info->border.w / info->size.y};
    CanvasCorners quad = Quad();
    // The edges go on the quad, so they scale with the object as the rest of the picture does.
    glm::vec2 onQuad{size.x > 0 ? glm::distance(quad[0], quad[3]) / size.x : 1,
                     size.y > 0 ? glm::distance(quad[0], quad[1]) / size.y : 1};
    // For an object drawn at twice its local size the factor is 2, so an edge of 20 becomes 40.
    edges *= glm::vec4(onQuad, onQuad);
    context.Add(CanvasSlicedItem{quad, Picture(), drawn, edges, uvEdges, fillCenter, Owner().Id()});
    return;
  }
  // Plain and filled pictures honour preserveAspect; the sliced branch above always covers the
  // full rectangle.
  CanvasCorners quad = AspectQuad(info ? &*info : nullptr);
  if (imageType == ImageType::Filled) {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    context.Add(CanvasFilledItem{quad, Picture(), drawn, fillMethod, fillOrigin, amount, fillClockwise, Owner().Id()});
    return;
  }
  context.Add(CanvasSpriteItem{quad, Picture(), drawn, Owner().Id()});
}

}  // namespace engine
