#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/actions/action_requirements.h"
#include "framework/data/features/gatcha_records.h"

namespace orvix {

// The player's state on the current spin wheel: the free spin of the day, the points gathered by spinning and
// the point thresholds whose reward was claimed. Changes mark the gacha part for saving.
class Spin {
 public:
  static void Reflect(engine::TypeInfo<Spin>& type);

  Spin() = default;
  // A fresh wheel: no points, nothing claimed, no free spin until the next new day gives one.
  explicit Spin(std::shared_ptr<SpinDetail> detail);

  std::int32_t Id() const { return id; }
  std::int32_t Point() const { return point; }
  bool FreeSpin() const { return freeSpin; }
  // The spin panel clears it when it uses the free spin, then marks the part dirty itself.
  void SetFreeSpin(bool value) { freeSpin = value; }
  // Null when the wheel's record is no longer in the asset.
  std::shared_ptr<SpinDetail> Detail();

  // Points never go below 0; tells the part's "Spin" watchers and onPointUpdated with the points before and after.
  void AddPoint(std::int32_t value);
  bool CanClaim(std::int32_t threshold) const;
  // Records the claim of a point reward once; granting the reward is the caller's work.
  void DoClaim(std::int32_t threshold);
  // Puts back both values as they were, without telling anyone or marking the part.
  void SetPointClaimeds(std::int32_t value, std::vector<std::int32_t> claimeds);

  std::int32_t id = -1;
  bool freeSpin = false;
  std::int32_t point = 0;
  std::vector<std::int32_t> claimedPoints;
  PointUpdateEvent onPointUpdated;

 private:
  std::shared_ptr<SpinDetail> detail_;
};

}  // namespace orvix
