#pragma once

#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "game/ui/widgets/ui_reward_ext.h"

namespace game {

// One node of the fortune path: the streak it stands for, the chest it opens, a check once the streak has passed
// it and a mark once the bar has reached it.
class UIFortuneReward : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIFortuneReward>& type);

  // The streak number its label shows; 0 without a label or a number on it.
  int FortuneIndex() const;
  void SetFortuneIndex(int index);
  bool IsOpened() const;

  // The check shows whether the streak has passed the node.
  void SetData();
  // A first mark appears at once; a later one grows in and fades the label to its reached colour.
  void SetReach(bool isReach, bool first);

  void OnCreate() override;

  engine::Handle<engine::Text> fortuneIndexText;
  engine::Handle<UIRewardExt> uiReward;
  engine::Handle<engine::SceneObject> checkIcon;
  engine::Handle<engine::SceneObject> reachNote;
  engine::Color notReachTextColor{1, 1, 1, 1};
  engine::Color reachTextColor{1, 1, 1, 1};
};

}  // namespace game
