#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/base_data.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// Met once one user stat reaches a required value.
class UnlockConditionDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<UnlockConditionDetail>& type);

  UnlockConditionDetail() = default;
  explicit UnlockConditionDetail(std::string name) : BaseData(std::move(name)) {}

  // The player's stat, truncated to a whole number, is at least requireValue.
  bool Satify() const;

  std::string displayName;
  // The id of the condition's group, which is the watched stat's id.
  std::int32_t groupId = 0;
  std::int32_t statId = 0;
  std::int32_t requireValue = 0;
};

// The conditions that watch one stat; its id is the stat's id.
class UnlockConditionGroup : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<UnlockConditionGroup>& type);

  UnlockConditionGroup() = default;
  explicit UnlockConditionGroup(const orvix::StatDefinition& stat);

  // Looked up in the user properties until found, then kept.
  std::shared_ptr<orvix::StatDefinition> StatDefinition() const;

  std::int32_t statId = 0;

 private:
  mutable std::shared_ptr<orvix::StatDefinition> _stat;
};

}  // namespace orvix
