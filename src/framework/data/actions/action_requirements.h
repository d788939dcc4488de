#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/actions/action_data.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/actions/compare_func.h"

namespace orvix {

// A pattern for one argument of an action.
struct ActionParam {
  static void Reflect(engine::TypeInfo<ActionParam>& type);

  // None accepts anything; IntValue accepts `content` or more; every other kind accepts an equal id, with -1 on
  // either side meaning any.
  bool Satify(std::int32_t value) const;

  ActionParamType type = ActionParamType::None;
  std::int32_t content = 0;
  // Designer data for an argument of the enumeration kind; absent unless authored.
  std::optional<std::string> enumType;
};

// One action and patterns for its three arguments. Matching looks at the arguments only: callers pick the
// requirements of the action's id first.
struct ActionDetail {
  static void Reflect(engine::TypeInfo<ActionDetail>& type);

  ActionDetail() = default;
  explicit ActionDetail(const ActionDefinition& definition) : id(definition.id) {}

  bool Satify(const ActionData& actionData) const;

  std::int32_t id = -1;
  std::array<ActionParam, 3> actionParams{};
};

// A quest's need of one action: each match adds its value to the quest's progress, which must reach `count`.
struct ActionRequire {
  static void Reflect(engine::TypeInfo<ActionRequire>& type);

  bool Satify(const ActionData& actionData) const { return action.Satify(actionData); }

  ActionDetail action;
  std::int32_t count = 1;
};

// A quest's need of any one of several actions.
struct ActionRequires {
  static void Reflect(engine::TypeInfo<ActionRequires>& type);

  // True at the first entry whose patterns all match; false for an empty list.
  bool Satify(const ActionData& actionData) const;

  std::vector<ActionDetail> actions;
  std::int32_t count = 1;
};

// A need of a user stat reaching a value; stat -1 asks for nothing.
struct StatRequireDetail {
  static void Reflect(engine::TypeInfo<StatRequireDetail>& type);

  bool Satify(std::int64_t n) const { return n >= value; }

  std::int32_t statId = -1;
  std::int64_t value = 1;
};

// A comparison of a player's number (a stat or a currency, as the deriving record says) with a fixed value.
struct ComparableValueInt {
  static void Reflect(engine::TypeInfo<ComparableValueInt>& type);

  virtual ~ComparableValueInt() = default;

  // `statvalue` is the left side; None and unknown kinds accept every value.
  bool Compare(std::int32_t statvalue) const;

  std::int32_t contentId = -1;
  CompareFunc compareType = CompareFunc::Equal;
  std::int32_t value = 0;
};

// Raised by a points counter with the count before and after a change.
using PointUpdateEvent = engine::Event<std::int32_t, std::int32_t>;

}  // namespace orvix
