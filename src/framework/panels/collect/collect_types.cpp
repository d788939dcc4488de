/*
 * Ties the names used in content to the kinds of gain, the registry, the flights and the handlers,
 * so that the reflection can find each by its string.
 */
#include "framework/panels/collect/collect_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "framework/panels/collect/anim_drop_config.h"
#include "framework/panels/collect/anim_explose_config.h"
#include "framework/panels/collect/collect_currency_handler.h"
#include "framework/panels/collect/collect_item_handler.h"
#include "framework/panels/collect/collect_stat_handler.h"
#include "framework/panels/collect/collecting_manager.h"

namespace orvix {

void RegisterCollectTypes() {
  // These strings spell the kinds in content, for example in a handler's collectType field.
  // Renaming one breaks the content that holds it, and a new enumerator needs its own entry.
  engine::RegisterEnum<CollectType>({{"Currency", CollectType::Currency},
                                     {"Item", CollectType::Item},
                                     {"ChestKey", CollectType::ChestKey},
                                     {"Stat", CollectType::Stat}});
  engine::types::Register<CollectingManager>("CollectingManager");
  engine::types::Register<AnimConfig>("AnimConfig");
  engine::types::Register<AnimExploseConfig>("AnimExploseConfig");
  engine::types::Register<AnimDropConfig>("AnimDropConfig");
  // The base handler comes ahead of the four handlers whose Reflect names it as their base. A new
  // handler class needs a line here too.
  engine::types::Register<CollectHandler>("CollectHandler");
  engine::types::Register<CollectCurrencyHandler>("CollectCurrencyHandler");
  engine::types::Register<CollectItemHandler>("CollectItemHandler");
  engine::types::Register<CollectChestKeyHandler>("CollectChestKeyHandler");
  engine::types::Register<CollectStatHandler>("CollectStatHandler");
}

}  // namespace orvix
