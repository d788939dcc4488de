/*
 * Reflects the requirement records and decides whether an action or a number meets them.
 * ActionRequires tries its entries in turn, and each ActionDetail tests its three ActionParam
 * patterns against the action's arguments. ComparableValueInt stands apart from that chain and
 * compares one number with a fixed value.
 */
#include "framework/data/actions/action_requirements.h"

namespace orvix {

void ActionParam::Reflect(engine::TypeInfo<ActionParam>& type) {
  type.Field("type", &ActionParam::type)
      .Field("content", &ActionParam::content)
      .Field("enumType", &ActionParam::enumType);
}

bool ActionParam::Satify(std::int32_t value) const {
  switch (type) {
    case ActionParamType::None: return true;
    // Here -1 is a plain number: an unused argument of -1 fails a content of 0, while 5 passes a
    // content of 3.
    case ActionParamType::IntValue: return value >= content;
    // A content left at its default 0 is no wildcard: it matches only 0 and -1.
    default: return value == content || value == -1 || content == -1;
  }
}

void ActionDetail::Reflect(engine::TypeInfo<ActionDetail>& type) {
  type.Field("id", &ActionDetail::id).Field("actionParams", &ActionDetail::actionParams);
}

bool ActionDetail::Satify(const ActionData& actionData) const {
  // Patterns go by position and all three must hold; one left at its default kind, None, passes.
  return actionParams[0].Satify(actionData.arg1) && actionParams[1].Satify(actionData.arg2) &&
         actionParams[2].Satify(actionData.arg3);
}

void ActionRequire::Reflect(engine::TypeInfo<ActionRequire>& type) {
  type.Field("action", &ActionRequire::action).Field("count", &ActionRequire::count);
}

void ActionRequires::Reflect(engine::TypeInfo<ActionRequires>& type) {
  type.Field("actions", &ActionRequires::actions).Field("count", &ActionRequires::count);
}

bool ActionRequires::Satify(const ActionData& actionData) const {
  for (const ActionDetail& detail : actions) {
    if (detail.Satify(actionData)) return true;
  }
  return false;
}

void StatRequireDetail::Reflect(engine::TypeInfo<StatRequireDetail>& type) {
  type.Field("statId", &StatRequireDetail::statId).Field("value", &StatRequireDetail::value);
}

void ComparableValueInt::Reflect(engine::TypeInfo<ComparableValueInt>& type) {
  type.Field("contentId", &ComparableValueInt::contentId)
      .Field("compareType", &ComparableValueInt::compareType)
      .Field("value", &ComparableValueInt::value);
}

bool ComparableValueInt::Compare(std::int32_t statvalue) const {
  switch (compareType) {
    // With a value of 10, a stat of 10 fails LessThan and passes LessOrEqual.
    case CompareFunc::LessThan: return statvalue < value;
    case CompareFunc::LessOrEqual: return statvalue <= value;
    case CompareFunc::Equal: return statvalue == value;
    case CompareFunc::GreaterOrEqual: return statvalue >= value;
    case CompareFunc::Greater: return statvalue > value;
    case CompareFunc::NotEqual: return statvalue != value;
    default: return true;
  }
}

}  // namespace orvix
