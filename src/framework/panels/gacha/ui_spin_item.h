/*
 * Declares the widget for one wheel slot, which holds the configuration that the draw and the
 * payout read back through Config().
 */
#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/features/gatcha_records.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// Declared only by name because ui_spin.h includes this header; the .cpp includes the full class.
class UISpin;

// One slot of the wheel: the reward bundle its slot pays.
class UISpinItem : public BaseUIData<std::shared_ptr<SpinItemConfig>> {
 public:
  static void Reflect(engine::TypeInfo<UISpinItem>& type);

  void SetData(std::shared_ptr<SpinItemConfig> config) override;
  const std::shared_ptr<SpinItemConfig>& Config() const { return config_; }

  engine::Handle<UISpin> spinController;
  engine::Handle<UIRewardDetail> reward;

 private:
  std::shared_ptr<SpinItemConfig> config_;
};

}  // namespace orvix
