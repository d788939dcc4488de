#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/player/gatcha/lucky_box.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One box of the lucky-box panel: closed and tappable, or open on what it was found to hold.
class UILuckyBox : public BaseUIData<std::shared_ptr<orvix::LuckyBox>> {
 public:
  static void Reflect(engine::TypeInfo<UILuckyBox>& type);

  void Start() override;
  void SetData(std::shared_ptr<orvix::LuckyBox> box) override;
  void UpdateBoxOpened();

  const std::shared_ptr<orvix::LuckyBox>& LuckyBox() const { return box_; }

  engine::Handle<engine::Button> openButton;
  engine::Handle<UIRewardDetail> reward;
  engine::Handle<engine::SceneObject> closeNode;
  engine::Handle<engine::SceneObject> openedNode;
  std::function<void(UILuckyBox&)> onBoxClicked;

 private:
  std::shared_ptr<orvix::LuckyBox> box_;
};

}  // namespace orvix
