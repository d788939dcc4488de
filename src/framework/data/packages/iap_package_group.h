#pragma once

#include "framework/data/base_data.h"
#include "framework/data/definitions/period_config.h"
#include "framework/data/navigation/limit_config.h"

namespace orvix {

// Which packages of a group are on offer and when that selection renews: all of them, or those shown always
// plus ones drawn from the rest up to the limit.
struct RefreshConfig {
  static void Reflect(engine::TypeInfo<RefreshConfig>& type) {
    type.Field("enabled", &RefreshConfig::enabled)
        .Field("limit", &RefreshConfig::limit)
        .Field("period", &RefreshConfig::period);
  }

  bool enabled = false;
  LimitConfig limit;
  PeriodConfig period;
};

// A group of packages sharing a refresh rule.
class IAPPackageGroup : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<IAPPackageGroup>& type) {
    type.Base<BaseData>()
        .Field("x2FirstBuy", &IAPPackageGroup::x2FirstBuy)
        .Field("refreshConfig", &IAPPackageGroup::refreshConfig)
        .Field("layerEnabled", &IAPPackageGroup::layerEnabled)
        .Field("sync", &IAPPackageGroup::sync);
  }

  IAPPackageGroup() = default;
  explicit IAPPackageGroup(std::string name) : BaseData(std::move(name)) {}

  // Each package's first grant gives double, while its own purchase count is 0.
  bool x2FirstBuy = false;
  RefreshConfig refreshConfig;
  // Designer settings the game does not read.
  bool layerEnabled = false;
  bool sync = false;
};

}  // namespace orvix
