/*
 * Registers the names of the NotifyType values and then the UINotify component, whose notify field
 * is of that enum. Each string equals the name in the code, and a new kind of badge needs its own
 * entry here.
 */
#include "framework/ui/badges/badges_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "framework/ui/badges/ui_notify.h"

namespace orvix {

void RegisterUIBadgesTypes() {
  engine::RegisterEnum<NotifyType>({{"Achievement", NotifyType::Achievement},
                                    {"QuestGroup", NotifyType::QuestGroup},
                                    {"BattlePass", NotifyType::BattlePass},
                                    {"IAP", NotifyType::IAP},
                                    {"Shop", NotifyType::Shop},
                                    {"Quest", NotifyType::Quest}});
  engine::types::Register<UINotify>("UINotify");
}

}  // namespace orvix
