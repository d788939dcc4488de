#include "game/level/play/item_outline.h"

#include "engine/scene/scene_object.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/tween/value_tweens.h"
#include "game/level/config/game_config.h"

namespace game {

void ItemOutline::Reflect(engine::TypeInfo<ItemOutline>& type) {
  type.Base<engine::Component>().Field("_outline", &ItemOutline::_outline);
}

void ItemOutline::OnCreate() {
  // The outline draws around the item's own mesh, so it sits on this object or on the item above it.
  if (!_outline) _outline = Owner().GetComponentInParent<engine::MeshOutline>();
  if (_outline) mesh_ = _outline->Owner().GetComponent<engine::MeshRenderer>();
}

void ItemOutline::SetInFullLight(bool inFullLight) {
  // A mesh that takes no shadow is also out of the pile's height shade.
  if (mesh_) mesh_->receivesShadow = !inFullLight;
}

void ItemOutline::SetOutline(bool isActive) {
  if (!_outline) return;
  const GameConfig* config = GameConfig::Ins();
  const float to = isActive ? (config ? config->outLineWidth : 0.07f) : 0.f;
  // Asked again on the way, the running tween carries on rather than starting over.
  if (outlineTween && targetWidth_ == to) return;
  targetWidth_ = to;
  SetInFullLight(isActive);
  outlineTween.Kill();
  _outline->SetEnabled(true);
  const float seconds = config ? config->hideLineDuration : 0.f;
  engine::Handle<engine::MeshOutline> outline = _outline;
  outlineTween = engine::tween::To<float>(
      *_outline, [outline] { return outline->width; }, [outline](float width) { outline->width = width; }, to, seconds);
  if (!isActive) {
    outlineTween.OnComplete([outline] {
      if (outline) outline->SetEnabled(false);
    });
  }
}

void ItemOutline::DisableOutlineWhenAddBox() {
  outlineTween.Kill();
  SetInFullLight(false);
  if (!_outline) return;
  _outline->width = 0;
  _outline->SetEnabled(false);
}

bool ItemOutline::OutlineEnabled() const { return _outline && _outline->Enabled(); }

float ItemOutline::Width() const { return _outline ? _outline->width : 0.f; }

}  // namespace game
