/*
 * Gives the engine's reflection the text names of the action parameter kinds and of the record
 * classes behind actions and their requirements. RegisterDataTypes calls it after the base record,
 * schema, id and asset types.
 */
#include "framework/data/actions/action_types.h"

#include "framework/data/actions/action_requirements.h"

namespace orvix {

void RegisterActionTypes() {
  // Each pair ties a text name to its enumerator, so an enumerator added later needs a pair of its
  // own here.
  engine::RegisterEnum<ActionParamType>({{"None", ActionParamType::None},
                                         {"Currency", ActionParamType::Currency},
                                         {"Item", ActionParamType::Item},
                                         {"Chest", ActionParamType::Chest},
                                         {"Quest", ActionParamType::Quest},
                                         {"IntValue", ActionParamType::IntValue},
                                         {"Enum", ActionParamType::Enum},
                                         {"QuestGroup", ActionParamType::QuestGroup},
                                         {"Tutorial", ActionParamType::Tutorial}});
  // BaseData::Clone looks a record's class up in the reflection and throws std::logic_error when
  // it finds none.
  engine::types::Register<ActionData>("ActionData");
  engine::types::Register<ActionDefinition>("ActionDefinition");
  engine::types::Register<ActionParam>("ActionParam");
  engine::types::Register<ActionDetail>("ActionDetail");
  engine::types::Register<ActionRequire>("ActionRequire");
  engine::types::Register<ActionRequires>("ActionRequires");
  engine::types::Register<StatRequireDetail>("StatRequireDetail");
  engine::types::Register<ComparableValueInt>("ComparableValueInt");
}

}  // namespace orvix
