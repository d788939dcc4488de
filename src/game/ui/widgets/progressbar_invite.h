#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

// The star-chest bar: the stars gathered against the chest's threshold, and a chest that shakes and opens once
// they are all there.
class ProgressbarInvite : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ProgressbarInvite>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateUI();
  void OpenChest();

  engine::Handle<engine::Button> button;
  engine::Handle<engine::RectTransform> barMask;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::SceneObject> claimNote;
  engine::Handle<engine::SceneObject> chest;
  engine::Tween chestTween;

 private:
  void ShakeChest();
  void StopChest();
};

}  // namespace game
