/*
 * Registers the currency classes and the UnitApplyType enum with the engine's reflection.
 */
#include "framework/player/currency/currency_types.h"

#include "engine/core/reflection.h"
#include "framework/player/currency/currency.h"
#include "framework/player/currency/user_currency.h"

namespace orvix {

void RegisterCurrencyTypes() {
  // An enumerator added to UnitApplyType needs its own pair here.
  engine::RegisterEnum<UnitApplyType>({{"Single", UnitApplyType::Single}, {"Bundle", UnitApplyType::Bundle}});
  engine::types::Register<Currency>("Currency");
  engine::types::Register<UserCurrency>("UserCurrency");
}

}  // namespace orvix
