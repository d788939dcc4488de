/*
 * Checks how action data is built, matched against requirements and read from JSON. Most tests run
 * a table of cases against one rule, with the inputs streamed into the failure message. Matching
 * works upwards: a single argument pattern, then a detail with three of them, then a list in which
 * one satisfied detail is enough. The value -1 stands for an argument that was not given, and the
 * different kinds of pattern treat it differently.
 */
#include "framework/data/actions/action_requirements.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/load_context.h"
#include "engine/core/value.h"
#include "framework/framework_test.h"

namespace test_actions {

using orvix::ActionData;
using orvix::ActionDefinition;
using orvix::ActionParam;
using orvix::ActionParamType;
using orvix::CompareFunc;

// Sets only the kind and the content; the other fields of the parameter keep their defaults.
ActionParam Pattern(ActionParamType type, int content) {
  ActionParam param;
  param.type = type;
  param.content = content;
  return param;
}

// The ids are written out as literals so that a changed constant fails here; authored content
// refers to actions by these numbers.
TEST(GameActions, BuildersFillTheFixedIdAndTheFirstArgument) {
  struct Case {
    ActionData built;
    int id;
    int arg1;
  };
  // The login action takes no argument, so its first one stays -1 like the two unused ones.
  const Case cases[] = {
      {ActionDefinition::LoginDayAction(), 2004625552, -1},     {ActionDefinition::UseCurrencyAction(7), 1980997796, 7},
      {ActionDefinition::GainCurrencyAction(7), 1980997797, 7}, {ActionDefinition::OpenChestAction(8), 234417996, 8},
      {ActionDefinition::CompleteQuestAction(9), 245162442, 9}, {ActionDefinition::CompleteTutorial(10), 552188841, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.built, ActionData(c.id, c.arg1, -1, -1)) << c.id;
  }
}

TEST(GameActions, ArgumentPatternsMatchByKind) {
  struct Case {
    ActionParamType type;
    int content;
    int value;
    bool matches;
  };
  // Id-like kinds such as Currency want an equal value, but -1 on either side matches. IntValue is
  // a minimum: 10 accepts 10 and 11 and refuses 9. There -1 is an ordinary number, so it fails a
  // minimum of 0 and passes one of -1. A kind outside the enum must still give an answer.
  const Case cases[] = {
      {ActionParamType::None, 5, 123, true},     {ActionParamType::Currency, -1, 42, true},
      {ActionParamType::Currency, 5, 5, true},   {ActionParamType::Currency, 5, -1, true},
      {ActionParamType::Currency, 5, 6, false},  {ActionParamType::IntValue, 10, 10, true},
      {ActionParamType::IntValue, 10, 11, true}, {ActionParamType::IntValue, 10, 9, false},
      {ActionParamType::IntValue, 0, -1, false}, {ActionParamType::IntValue, -1, -1, true},
      {ActionParamType::Tutorial, 3, 4, false},  {static_cast<ActionParamType>(42), 3, -1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pattern(c.type, c.content).Satify(c.value), c.matches)
        << static_cast<int>(c.type) << " " << c.content << " " << c.value;
  }
}

TEST(GameActions, RequirementsNeedAllThreeArgumentsOfOneDetail) {
  orvix::ActionDetail coins;
  // The middle pattern keeps its default and accepts the 99 below. Arguments 5, 99, 3 pass; a last
  // argument of 2 is under the minimum of 3, and a first of 6 is not 5.
  coins.actionParams[0] = Pattern(ActionParamType::Currency, 5);
  coins.actionParams[2] = Pattern(ActionParamType::IntValue, 3);
  orvix::ActionRequire require{coins, 10};
  EXPECT_TRUE(require.Satify(ActionData(1, 5, 99, 3)));
  EXPECT_FALSE(require.Satify(ActionData(1, 5, 99, 2)));
  EXPECT_FALSE(require.Satify(ActionData(1, 6, 99, 3)));
  // No argument given matches every pattern but a minimum of 0 or more.
  EXPECT_FALSE(require.Satify(ActionData(1)));

  // An empty list is satisfied by nothing, so a requirement without details does not pass by
  // accident.
  orvix::ActionRequires any;
  EXPECT_FALSE(any.Satify(ActionData(1)));
  orvix::ActionDetail chests;
  chests.actionParams[0] = Pattern(ActionParamType::Chest, 8);
  // One matching detail is enough: 8 fails the currency pattern but fits the chest, while 9 fits
  // neither.
  any.actions = {coins, chests};
  EXPECT_TRUE(any.Satify(ActionData(1, 8)));
  EXPECT_FALSE(any.Satify(ActionData(1, 9)));
}

// A default requirement behaves as a minimum of 1: 0 fails and 1 passes.
TEST(GameActions, StatRequirementComparesSixtyFourBits) {
  orvix::StatRequireDetail require;
  EXPECT_FALSE(require.Satify(0));
  EXPECT_TRUE(require.Satify(1));
  // The low 32 bits of this value are all zero. A comparison cut down to 32 bits would see 0 and
  // wrongly accept the largest 32-bit number.
  require.value = std::int64_t{1} << 40;
  EXPECT_FALSE(require.Satify(std::numeric_limits<std::int32_t>::max()));
  EXPECT_TRUE(require.Satify(require.value));
}

TEST(GameActions, ComparisonsPutThePlayersNumberOnTheLeft) {
  struct Case {
    CompareFunc compare;
    int left;
    bool result;
  };
  // With the rule's value at 5, LessThan and 4 means 4 < 5, which holds; swapped sides would
  // reverse the result. None and a value outside the enum accept the number.
  const Case cases[] = {
      {CompareFunc::LessThan, 4, true},       {CompareFunc::LessThan, 5, false},
      {CompareFunc::LessOrEqual, 5, true},    {CompareFunc::LessOrEqual, 6, false},
      {CompareFunc::Equal, 5, true},          {CompareFunc::Equal, 4, false},
      {CompareFunc::GreaterOrEqual, 5, true}, {CompareFunc::GreaterOrEqual, 4, false},
      {CompareFunc::Greater, 6, true},        {CompareFunc::Greater, 5, false},
      {CompareFunc::NotEqual, 4, true},       {CompareFunc::NotEqual, 5, false},
      {CompareFunc::None, -100, true},        {static_cast<CompareFunc>(99), 5, true},
  };
  for (const Case& c : cases) {
    orvix::ComparableValueInt rule;
    rule.compareType = c.compare;
    rule.value = 5;
    EXPECT_EQ(rule.Compare(c.left), c.result) << static_cast<int>(c.compare) << " " << c.left;
  }
}

class AuthoredActions : public testing_support::FrameworkTest {
 protected:
  template <typename T>
  void Read(const std::string& json, T& out) {
    // The name given here is the source that load errors report, which the length test looks for.
    engine::LoadContext context("quests.json");
    engine::FieldCodec<T>::Read(engine::ParseJson(json), out, context);
  }
};

TEST_F(AuthoredActions, ReadFromContentWithNamedKinds) {
  orvix::ActionRequire require;
  // Kinds may be written by name or by number; the numeric 5 must read as IntValue.
  Read(R"({"action": {"id": 1980997796, "actionParams": [
             {"type": "Currency", "content": 5}, {"type": "None", "content": 0}, {"type": 5, "content": 2}]},
           "count": 3})",
       require);
  EXPECT_EQ(require.action.id, ActionDefinition::kUseCurrency);
  EXPECT_EQ(require.action.actionParams[0].type, ActionParamType::Currency);
  EXPECT_EQ(require.action.actionParams[2].type, ActionParamType::IntValue);
  // A field missing from the JSON leaves the optional empty instead of filling in a kind.
  EXPECT_FALSE(require.action.actionParams[0].enumType.has_value());
  EXPECT_EQ(require.count, 3);
}

TEST_F(AuthoredActions, ArgumentListsOfAnotherLengthAreRefusedWithTheirPlace) {
  orvix::ActionDetail detail;
  // A try block is used because the message matters too: it must name both the source and the
  // field. FAIL reports the case where nothing was thrown.
  try {
    Read(R"({"id": 1, "actionParams": [{"type": "Currency"}, {"type": "None"}]})", detail);
    FAIL() << "a two-entry list was accepted";
  } catch (const engine::LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("quests.json"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("actionParams"), std::string::npos) << error.what();
  }
  orvix::ActionDefinition definition;
  // Four entries are refused just as two are, so the list must hold exactly three.
  EXPECT_THROW(Read(R"({"id": 1, "paramTypes": ["None", "None", "None", "None"]})", definition), engine::LoadError);
}

}  // namespace test_actions
