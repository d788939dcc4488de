#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/features/gatcha_records.h"

namespace orvix {

// One box of the player's lucky-box set. What it holds is drawn when it is opened, so a closed box names nothing.
class LuckyBox {
 public:
  static constexpr std::int32_t kClosed = -1;

  static void Reflect(engine::TypeInfo<LuckyBox>& type);

  std::int32_t Id() const { return id; }
  bool Opened() const { return id != kClosed; }
  // What the box was found to hold, in the part's current set; null while closed or when the record is gone.
  std::shared_ptr<LuckyBoxConfig> Config();
  // Sets the drawn configuration only; LuckyBoxes::SetBoxOpened is the way to open a box.
  void Open(std::int32_t configId);

  std::int32_t id = kClosed;

 private:
  std::shared_ptr<LuckyBoxConfig> config_;
};

}  // namespace orvix
