#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/progress/progress_detail.h"
#include "framework/data/schema/property_definitions.h"
#include "framework/foundation/values/range.h"

namespace orvix {

using ProgressList = std::vector<std::shared_ptr<ProgressDetail>>;

// A ladder of levels over a user stat. An Active track reaches the last level whose requireValue the stat has
// reached; a Passive one keeps the level in statId and the points toward it in progressId.
class StatProgressGroupDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<StatProgressGroupDetail>& type);

  StatProgressGroupDetail() = default;
  // Takes the stat's id as both id and statId, its name and its progress type.
  explicit StatProgressGroupDetail(const StatDefinition& stat);

  // Every lookup scans the levels in designer order.
  virtual std::shared_ptr<ProgressDetail> Find(int levelId) const;
  virtual std::shared_ptr<ProgressDetail> FindByStatValue(int value) const;
  // The last level whose requireValue is at most value.
  virtual std::shared_ptr<ProgressDetail> FindByRequireValue(int value) const;

  // With linkedProgress on, the track watching this one's progressId; kept once found.
  std::shared_ptr<StatProgressGroupDetail> LinkedGroup() const;
  void SetType(StatProgressType value) { type = value; }

  // The band of watched values of the level with that statValue: from 0 (or the level's own requireValue on an
  // accumulatable Passive track) to the requireValue of the first level above it. Empty at 0 for an unknown level.
  Range GetRange(int statValue) const;
  // The linked track's levels inside the points band of the level with that statValue. None for a track that is
  // not Passive, for an unknown level and without a linked track.
  std::optional<ProgressList> FindLinkedProgresses(int statValue) const;

  StatProgressType type = StatProgressType::Passive;
  std::int32_t stepValue = 1;
  std::int32_t statId = 0;
  std::int32_t bufferedStatId = -1;
  std::int32_t progressId = -1;
  std::int32_t bufferedProgressId = -1;
  bool accumulatable = false;
  bool premiumReward = true;
  std::int32_t premiumStatId = -1;
  bool linkedProgress = false;
  std::int32_t linkedStatId = -1;
  ProgressList progresses;

 private:
  mutable std::weak_ptr<StatProgressGroupDetail> _linkedGroup;
};

}  // namespace orvix

// The track's "type" member is its kind, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::StatProgressGroupDetail>>
    : orvix::PlainSharedRecordCodec<orvix::StatProgressGroupDetail> {};
