/*
 * Flashes the matched tile's sprite at the match position and returns the image to a pool. Match
 * takes an image, places it, sets the sprite and runs one tween sequence that fades it in, grows
 * it and fades it out. Each flash expects to begin at scale 0 and alpha 0: TakeImage sets this on
 * a new image, and the end of the sequence leaves a used one that way.
 */
#include "game/level/effects/ui_tile_match_sprite.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "game/level/effects/effect_pool.h"

namespace game {

namespace {

engine::Handle<UITileMatchSprite>& Instance() {
  static engine::ProcessState<engine::Handle<UITileMatchSprite>> instance;
  return instance.Get();
}

}  // namespace

void UITileMatchSprite::Reflect(engine::TypeInfo<UITileMatchSprite>& type) {
  type.Base<engine::Component>().Field("template", &UITileMatchSprite::template_);
}

UITileMatchSprite* UITileMatchSprite::Ins() { return Instance().Get(); }

void UITileMatchSprite::Start() {
  Instance() = engine::Handle<UITileMatchSprite>(*this);
  imageList = CollectPool<engine::Image>(Owner());
}

void UITileMatchSprite::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

// Prefers the first free image and grows the pool only when there is none; null means that it
// could not grow.
engine::Image* UITileMatchSprite::TakeImage() {
  const std::vector<engine::Image*> free = FreeElements(imageList);
  if (!free.empty()) return free.front();
  engine::Image* image = GrowPool(template_, Owner(), imageList, contentReported_);
  if (image) {
    image->Owner().SetLocalScale(glm::vec3(0));
    image->color.a = 0;
  }
  return image;
}

void UITileMatchSprite::Match(glm::vec2 pos, const engine::SpriteName& sprite) {
  engine::Image* taken = TakeImage();
  if (!taken) return;
  engine::Image& image = *taken;
  engine::SceneObject& object = image.Owner();
  const engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
  // Falls back to 1 without a canvas or with a factor of 0, which also keeps the division below
  // valid. At a factor of 1.5, a position of 300 becomes 200 canvas units.
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(pos / scale);
  image.SetSpriteField(sprite);
  object.SetAsLastSibling();
  object.SetActive(true);
  engine::Handle<engine::SceneObject> handle(object);
  // Append starts a new step and Join runs beside the last one, so the flash takes 0.2 + 0.6 + 0.2
  // = 1. The scale goes to 0.2, then 0.8, then 1 while the image fades out.
  engine::Sequence flash = engine::tween::NewSequence();
  flash.Append(engine::tween::Fade(handle, 1, 0.2f));
  flash.Join(engine::tween::Scale(handle, 0.2f, 0.2f));
  flash.Append(engine::tween::Scale(handle, 0.8f, 0.6f));
  flash.Append(engine::tween::Fade(handle, 0, 0.2f));
  flash.Join(engine::tween::Scale(handle, 1.f, 0.2f));
  flash.AppendCallback([handle] {
    if (!handle) return;
    // Alpha is already 0 after the last fade, so only the scale has to be reset before the image
    // becomes free.
    handle->SetLocalScale(glm::vec3(0));
    handle->SetActive(false);
  });
  // Ties the sequence to the image's object rather than to this component.
  flash.SetTarget(object);
}

}  // namespace game
