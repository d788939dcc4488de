#include "framework/panels/collect/collect_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "framework/panels/collect/collecting_manager.h"

namespace orvix {

void RegisterCollectTypes() {
  engine::RegisterEnum<CollectType>({{"Currency", CollectType::Currency},
                                     {"Item", CollectType::Item},
                                     {"ChestKey", CollectType::ChestKey},
                                     {"Stat", CollectType::Stat}});
  engine::types::Register<CollectingManager>("CollectingManager");
}

}  // namespace orvix
