#pragma once

#include <memory>
#include <string>

#include "framework/data/packages/iap_trigger.h"

namespace orvix {

// The live count of one offer trigger while the app runs; nothing of it is saved, so every run starts at 0.
class IAPTriggerData {
 public:
  explicit IAPTriggerData(std::shared_ptr<IAPTrigger> trigger) : trigger_(std::move(trigger)) {}

  const IAPTrigger& Trigger() const { return *trigger_; }
  // Enough actions counted, and firings left in this run.
  bool Activable() const;
  std::string ToString() const { return trigger_->name; }

  // Counted actions since the last firing; it goes on counting while active and once spent.
  int progress = 0;
  // Firings in this run.
  int eventCount = 0;

 private:
  std::shared_ptr<IAPTrigger> trigger_;
};

}  // namespace orvix
