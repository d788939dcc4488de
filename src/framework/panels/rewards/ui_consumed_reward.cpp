/*
 * Fills a cell from one granted entry: its name, shortened amount and icon, plus a fresh copy of
 * its widget when it has a template. The icon is set even when a copy is made, unlike in UIReward,
 * which shows one or the other.
 */
#include "framework/panels/rewards/ui_consumed_reward.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/foundation/scene/scene_object_ext.h"
#include "framework/foundation/text/number_ext.h"
#include "framework/panels/rewards/widget_instance.h"

namespace orvix {

void UIConsumedReward::Reflect(engine::TypeInfo<UIConsumedReward>& type) {
  type.Base<engine::Component>()
      .Field("nameText", &UIConsumedReward::nameText)
      .Field("amountText", &UIConsumedReward::amountText)
      .Field("icon", &UIConsumedReward::icon)
      .Field("instanceContainer", &UIConsumedReward::instanceContainer);
}

void UIConsumedReward::SetData(std::shared_ptr<ConsumedReward> result) {
  rewardResult_ = std::move(result);
  rewardInstance_ = engine::Handle<engine::SceneObject>();
  if (!rewardResult_) return;
  if (nameText) nameText->SetText(rewardResult_->Name());
  if (amountText) amountText->SetText("x" + NumberExt::ToShortString(rewardResult_->Amount(), 6));
  // Clearing comes before the cloning below; the other way round it would remove the new copy, and
  // without it copies would pile up in a reused cell.
  if (instanceContainer) SceneObjectExt::RemoveAllChildren(*instanceContainer);
  if (icon) icon->SetSprite(rewardResult_->Icon().name);
  engine::SceneObject* templateObject = rewardResult_->Template();
  if (instanceContainer && templateObject) rewardInstance_ = &InstantiateWidget(*templateObject, *instanceContainer);
}

}  // namespace orvix
