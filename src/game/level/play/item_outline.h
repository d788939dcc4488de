#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class MeshOutline;
class MeshRenderer;
}  // namespace engine

namespace game {

// The highlight of an item: the outline's width grows in and shrinks away, and the outline switches off once gone.
// While highlighted the item's mesh is in full light, so that a pressed tile deep in the pile reads as bright as one
// on top.
class ItemOutline : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ItemOutline>& type);

  void OnCreate() override;

  void SetOutline(bool isActive);
  // Off at once, as the item leaves for the tray.
  void DisableOutlineWhenAddBox();
  // Whether the outline shows; named apart from the component's own switch.
  bool OutlineEnabled() const;
  void SetOutlineEnabled(bool enabled) { SetOutline(enabled); }
  float Width() const;

  engine::Handle<engine::MeshOutline> _outline;
  engine::Tween outlineTween;

 private:
  void SetInFullLight(bool inFullLight);

  engine::Handle<engine::MeshRenderer> mesh_;
  float targetWidth_ = 0;
};

}  // namespace game
