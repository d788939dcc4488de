#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/features/gatcha_records.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// The spin wheels and lucky-box sets, and how many days one stays before another is drawn.
class GatchaAsset : public SingletonAsset<GatchaAsset> {
 public:
  static void Reflect(engine::TypeInfo<GatchaAsset>& type);

  std::shared_ptr<SpinDetail> FindSpin(int spinId) const;
  std::shared_ptr<LuckyBoxesDetail> FindNineBoxes(int boxesId) const;

  std::int32_t spinDuration = 4;
  std::vector<std::shared_ptr<SpinDetail>> spins;
  std::int32_t luckyBoxDuration = 4;
  std::vector<std::shared_ptr<LuckyBoxesDetail>> luckyBoxes;
};

}  // namespace orvix
