#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/player/gatcha/lucky_boxes.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/ui_list_container.h"
#include "game/meta/lucky/ui_lucky_box_ext.h"

namespace game {

// The lucky-box popup's grid: the day's boxes of the gacha part, a tap that opens one and grants what it held,
// and the reveal of the rest, which grants nothing. Flying gains wait while the grid shows.
class UICustomLuckyBoxController : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICustomLuckyBoxController>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateBoxDetails();
  virtual void OnBoxClicked(UILuckyBoxExt& ui);
  // Opens every closed box one after another, then calls back two seconds after the last.
  void OpenAllBox(std::function<void()> callBack);
  // A box is still closed.
  bool HaveBox() const;
  // A box is open.
  bool IsOpened() const;
  void SetLuckyBoxButton(bool active);
  // The first content of the set flagged as the big reward.
  std::shared_ptr<orvix::RewardDetail> GetBigReward();
  std::vector<UILuckyBoxExt*> Boxes() const;

  engine::Handle<engine::SceneObject> boxContainer;
  engine::Handle<orvix::UICountDownTime> countDownTime;
  std::shared_ptr<orvix::LuckyBoxes> luckyBoxes;
  std::shared_ptr<orvix::LuckyBoxesDetail> luckyBoxesDetail;
  bool opening = false;
  bool initialized = false;
  engine::Event<> OnOpenBox;
  engine::Event<> OnInitUIComplete;
  orvix::UIListContainer<std::shared_ptr<orvix::LuckyBox>, UILuckyBoxExt> listContainer;

 private:
  engine::Routine RevealAll(std::function<void()> callBack);
  static void RecordGranted(int configId);

  engine::Routine reveal_;
};

}  // namespace game
