#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/panels/gacha/ui_lucky_box.h"
#include "framework/player/gatcha/lucky_boxes.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/ui_list_container.h"
#include "framework/ui/prices/ui_price.h"

namespace orvix {

// The gacha part's lucky boxes as a panel: one box widget per box of the current set, and the price of an
// opening. A tap on a closed box the player can pay for draws a content not yet drawn, takes the price, opens that
// box on the content and grants it.
class UILuckyBoxesController : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILuckyBoxesController>& type);

  void Start() override;
  void OnEnable() override;

  void UpdateBoxDetails();
  virtual void OnBoxClicked(UILuckyBox& widget);

  engine::Handle<engine::SceneObject> boxContainer;
  engine::Handle<UIPrice> price;
  engine::Handle<UICountDownTime> countDownTime;
  std::shared_ptr<orvix::LuckyBoxes> luckyBoxes;
  std::shared_ptr<LuckyBoxesDetail> luckyBoxesDetail;
  bool initialized = false;
  UIListContainer<std::shared_ptr<orvix::LuckyBox>, UILuckyBox> listContainer;
};

}  // namespace orvix
