#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/features/gatcha_records.h"
#include "framework/player/gatcha/lucky_box.h"
#include "framework/player/gatcha/weighted_draw.h"

namespace orvix {

// The player's current lucky-box set: one box per configured box, in configuration order, and which
// configurations have been drawn. The panels draw first and then give the drawing to the box the player tapped,
// so where a box lies says nothing of what it holds.
class LuckyBoxes {
 public:
  static void Reflect(engine::TypeInfo<LuckyBoxes>& type);

  LuckyBoxes() = default;
  // One closed box for each configuration; empty entries are passed over.
  explicit LuckyBoxes(std::shared_ptr<LuckyBoxesDetail> detail);

  std::int32_t Id() const { return id; }
  const std::vector<std::shared_ptr<LuckyBox>>& Boxes() const { return boxes; }
  // Null when the set's record is no longer in the asset.
  std::shared_ptr<LuckyBoxesDetail> Detail();

  // Draws, by weight, a configuration not yet drawn; changes nothing. Null (logged) when none is left.
  std::shared_ptr<LuckyBoxConfig> OpenRandomBox(const WeightPoint& point = RandomWeightPoint);
  // Gives the box the drawn configuration. A box of another set, an open box, a configuration of another set or
  // drawn before, or none at all, is refused with a warning, so that each configuration is held by one box.
  void SetBoxOpened(const std::shared_ptr<LuckyBox>& box, const std::shared_ptr<LuckyBoxConfig>& config);

  std::int32_t id = -1;
  std::vector<std::shared_ptr<LuckyBox>> boxes;
  std::vector<std::int32_t> openedBoxIds;
  engine::Event<LuckyBox&> onBoxOpened;

 private:
  bool IsDrawn(std::int32_t configId) const;
  bool Offers(const std::shared_ptr<LuckyBoxConfig>& config);
  bool Holds(const std::shared_ptr<LuckyBox>& box) const;

  std::shared_ptr<LuckyBoxesDetail> detail_;
};

}  // namespace orvix
