#include "game/level/effects/ui_tile_match_sprite.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"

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
  imageList.clear();
  for (engine::Image* image : Owner().GetComponentsInChildren<engine::Image>(true)) {
    if (&image->Owner() != &Owner()) imageList.emplace_back(*image);
  }
}

void UITileMatchSprite::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

engine::Image& UITileMatchSprite::TakeImage() {
  for (const engine::Handle<engine::Image>& image : imageList) {
    if (image && !image->Owner().ActiveSelf()) return *image;
  }
  engine::SceneObject& copy = engine::scene::Clone(template_->Owner(), &Owner());
  copy.SetActive(false);
  copy.SetLocalScale(glm::vec3(0));
  engine::Image& image = *copy.GetComponent<engine::Image>();
  image.color.a = 0;
  imageList.emplace_back(image);
  return image;
}

void UITileMatchSprite::Match(glm::vec2 pos, const engine::SpriteName& sprite) {
  if (!template_ && imageList.empty()) return;
  engine::Image& image = TakeImage();
  engine::SceneObject& object = image.Owner();
  const engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(pos / scale);
  image.SetSpriteField(sprite);
  object.SetAsLastSibling();
  object.SetActive(true);
  engine::Handle<engine::SceneObject> handle(object);
  engine::Sequence flash = engine::tween::NewSequence();
  flash.Append(engine::tween::Fade(handle, 1, 0.2f));
  flash.Join(engine::tween::Scale(handle, 0.2f, 0.2f));
  flash.Append(engine::tween::Scale(handle, 0.8f, 0.6f));
  flash.Append(engine::tween::Fade(handle, 0, 0.2f));
  flash.Join(engine::tween::Scale(handle, 1.f, 0.2f));
  flash.AppendCallback([handle] {
    if (!handle) return;
    handle->SetLocalScale(glm::vec3(0));
    handle->SetActive(false);
  });
  flash.SetTarget(object);
}

}  // namespace game
