#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "framework/data/assets/base_detail.h"
#include "framework/data/schema/base_definition.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

enum class CurrencyType : std::int32_t { Hard = 0, Soft = 1 };
enum class NumericType : std::int32_t { Number = 0, BigNumber = 1 };

// One currency of the game. Shared, read-only data: the player's balance, its clamping and its regrowth belong to
// the player's currency, which finds this record by id.
class CurrencyDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<CurrencyDefinition>& type);

  CurrencyDefinition() = default;
  explicit CurrencyDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  CurrencyType type = CurrencyType::Hard;
  NumericType numericType = NumericType::Number;
  engine::SpriteName icon;
  // Reward displays show this one.
  engine::SpriteName bigIcon;
  std::int32_t initialValue = 0;
  // The balance stays within 0 and this.
  double maxValue = 99999999;
  std::string description;
  // Lives and the like refill by themselves, one unit every `growPeriod` seconds while below `growMaxValue`.
  bool growOverTime = false;
  std::int32_t growValue = 1;
  std::int32_t growMaxValue = 20;
  std::int32_t growPeriod = 600;
  // The player's balance is mirrored into the cloud document.
  bool sync = true;
};

// An amount of one currency.
class CurrencyDetail : public BaseDetail<CurrencyDefinition> {
 public:
  static void Reflect(engine::TypeInfo<CurrencyDetail>& type);

  CurrencyDetail() = default;
  explicit CurrencyDetail(const CurrencyDefinition& definition) : BaseDetail(definition) {}

  std::shared_ptr<CurrencyDefinition> GetDefinition(int definitionId) const override;

  std::int32_t value = 0;
};

// `srcValue` units of one currency buy `destValue` units of another.
struct CurrencyExchange {
  static void Reflect(engine::TypeInfo<CurrencyExchange>& type);

  std::int32_t srcCurrency = 0;
  std::int32_t destCurrency = 0;
  std::int32_t srcValue = 1;
  std::int32_t destValue = 1;
};

}  // namespace orvix

// The field "type" is the currency kind, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::CurrencyDefinition>>
    : orvix::PlainSharedRecordCodec<orvix::CurrencyDefinition> {};
