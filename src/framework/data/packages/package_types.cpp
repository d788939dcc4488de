/*
 * Makes the package enums and records known to the reflection by name. The enums come first, then
 * the records, ending with the catalogue asset that holds the packages, groups and triggers.
 */
#include "framework/data/packages/package_types.h"

#include "framework/data/packages/iap_package_asset.h"

namespace orvix {

void RegisterPackageTypes() {
  // The strings are separate from the enumerators: renaming an enumerator in code leaves its
  // registered name as it was, and a new enumerator has no name until a pair is added.
  engine::RegisterEnum<ProductType>({{"Consumable", ProductType::Consumable},
                                     {"NonConsumable", ProductType::NonConsumable},
                                     {"Subscription", ProductType::Subscription}});
  engine::RegisterEnum<TriggerType>({{"AllConditionsMatched", TriggerType::AllConditionsMatched},
                                     {"AnyConditionMatched", TriggerType::AnyConditionMatched}});
  engine::RegisterEnum<Scope>({{"UserStat", Scope::UserStat}, {"UserCurrency", Scope::UserCurrency}});
  engine::types::Register<IAPPackage>("IAPPackage");
  engine::types::Register<RefreshConfig>("RefreshConfig");
  engine::types::Register<IAPPackageGroup>("IAPPackageGroup");
  engine::types::Register<IAPTriggerCondition>("IAPTriggerCondition");
  engine::types::Register<IAPTriggerTargetedContent>("IAPTriggerTargetedContent");
  engine::types::Register<IAPTrigger>("IAPTrigger");
  engine::types::Register<IAPPackageLayer>("IAPPackageLayer");
  engine::types::Register<IAPPackageGroupLayer>("IAPPackageGroupLayer");
  engine::types::Register<IAPPackageAsset>("IAPPackageAsset");
}

}  // namespace orvix
