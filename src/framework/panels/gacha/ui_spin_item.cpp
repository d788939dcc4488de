/*
 * Binds a wheel slot to its configuration and shows that configuration's reward.
 */
#include "framework/panels/gacha/ui_spin_item.h"

#include <utility>

#include "framework/panels/gacha/ui_spin.h"

namespace orvix {

void UISpinItem::Reflect(engine::TypeInfo<UISpinItem>& type) {
  type.Base<engine::Component>()
      .Field("spinController", &UISpinItem::spinController)
      .Field("reward", &UISpinItem::reward);
}

void UISpinItem::SetData(std::shared_ptr<SpinItemConfig> config) {
  config_ = std::move(config);
  // A null configuration is stored, but the reward display is left as it was.
  if (reward && config_) reward->SetData(config_->reward);
}

}  // namespace orvix
