#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/base_data.h"
#include "framework/data/definitions/period_config.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/schema/base_definition.h"
#include "framework/data/schema/cloneable.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// When a quest group renews its quests: never, when its deadline passes, or once every quest is claimed.
enum class QuestRefeshType : std::int32_t { None = 0, OnTime = 1, OnCompleted = 2 };
// How a renewing group picks its quests: a drawn list, or one quest per slot.
enum class QuestGroupType : std::int32_t { List = 0, Slot = 1 };
// The designer tools' layout of a group.
enum class DrawMethod : std::int32_t { Table = 0, Tab = 1 };

struct QuestRefreshConfig {
  static void Reflect(engine::TypeInfo<QuestRefreshConfig>& type);

  bool Enabled() const { return type != QuestRefeshType::None; }

  QuestRefeshType type = QuestRefeshType::None;
  // The deadline of an OnTime group.
  PeriodConfig period;
  // Quests a renewing List group offers; 0 or less offers them all.
  std::int32_t maxQuest = -1;
};

// One step of a points track, earned at `point` points.
class PointReward : public Cloneable {
 public:
  static void Reflect(engine::TypeInfo<PointReward>& type);

  // The same points and a copy of the bundle, which takes a new id.
  std::shared_ptr<Cloneable> Clone() const override;

  std::int32_t point = 10;
  std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
};

// A group of quests: how they are chosen and renewed, and its points track.
class QuestGroupDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<QuestGroupDetail>& type);

  QuestGroupDetail() = default;
  explicit QuestGroupDetail(std::string name) : BaseData(std::move(name)) {}

  QuestRefreshConfig refreshConfig;
  // Created when the quest part loads, unless it renews on time.
  bool activeOnLoad = true;
  bool removeOnCompleted = false;
  // The layer lookups use the asset's switch, not this one.
  bool layerEnabled = false;
  std::int32_t serverId = 0;
  QuestGroupType type = QuestGroupType::List;
  engine::SpriteName pointIcon;
  bool pointEnabled = false;
  // Claiming gives the points only, not the quest's reward.
  bool pointRewardOnly = false;
  bool pointAutoClaimed = false;
  std::vector<std::shared_ptr<PointReward>> pointRewards;
  // Groups that completing this one brings in.
  std::vector<std::int32_t> activeOnCompleteds;
  DrawMethod drawMethod = DrawMethod::Tab;
  bool silent = false;
};

// A quest group kind with its period; no asset holds these.
class QuestGroupDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<QuestGroupDefinition>& type);

  QuestGroupDefinition() = default;
  explicit QuestGroupDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  std::int32_t period = -1;
};

}  // namespace orvix

// A group's "type" member is how it picks quests, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::QuestGroupDetail>>
    : orvix::PlainSharedRecordCodec<orvix::QuestGroupDetail> {};
