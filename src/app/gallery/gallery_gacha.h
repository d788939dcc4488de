#pragma once

#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/panels/gacha/ui_lucky_boxes_controller.h"
#include "framework/panels/gacha/ui_spin.h"

namespace app {

// What the gacha page needs beyond its panels: the wheel and the boxes shown one at a time, and coins on demand,
// which the panels' prices show at once.
class GalleryGacha : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryGacha>& type);

  void Start() override;

  void ShowPart(int index);
  void ShowWheel() { ShowPart(0); }
  void ShowBoxes() { ShowPart(1); }
  void AddCoins(int amount);

  engine::Handle<orvix::UISpin> wheel;
  engine::Handle<orvix::UILuckyBoxesController> boxes;
  std::vector<engine::Handle<engine::SceneObject>> parts;
};

void RegisterGalleryGachaTypes();

}  // namespace app
