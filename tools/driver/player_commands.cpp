// The driver's commands that look at and set up the player's saved state.

#include <charconv>
#include <cmath>

#include "driver.h"
#include "framework/data/save/local_data.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/tutorial/user_tutorial.h"

namespace driver {
namespace {

// The text read as a value of the stat's own kind.
std::optional<orvix::StatValue> StatValueOf(const std::string& text, orvix::StatValueType kind) {
  const char* last = text.data() + text.size();
  if (kind == orvix::StatValueType::Float) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return orvix::StatValue(value);
  }
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return orvix::StatValue(value);
}

engine::Value NumberOf(const orvix::StatValue& value) {
  if (value.type() == orvix::StatValueType::Float) return engine::Value(value.AsDouble());
  return engine::Value(value.AsInt());
}

std::optional<double> AmountOf(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string LoadedPartNames() {
  std::string names;
  for (const auto& [name, part] : orvix::LocalData::Ins()->userDatas()) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

// Parts the game loads only once it needs them (the lessons', when a lesson is due): a look at one loads it from the
// data folder as the game would, so that a restarted player's saved state can be read before then.
void LoadOnDemand(const std::string& name) {
  if (name == "UserTutorial") orvix::LocalData::Get<orvix::UserTutorial>();
}

}  // namespace

Answer Driver::State(const Arguments& arguments) {
  if (arguments.size() != 1) return Answer::Fail("usage: state CLASS");
  if (!orvix::LocalData::Ins()->userDatas().Find(arguments[0])) LoadOnDemand(arguments[0]);
  const auto& parts = orvix::LocalData::Ins()->userDatas();
  const std::shared_ptr<orvix::BaseUserData>* found = parts.Find(arguments[0]);
  if (!found || !*found) {
    return Answer::Fail("no saved part " + arguments[0] + " is loaded (loaded: " + LoadedPartNames() + ")");
  }
  Answer answer;
  answer.members["state"] = orvix::LocalData::InClear(**found);
  return answer;
}

Answer Driver::Stat(const Arguments& arguments) {
  if (arguments.size() != 2) return Answer::Fail("usage: stat NAME VALUE");
  const std::string& name = arguments[0];
  std::optional<orvix::StatValue> value = StatValueOf(arguments[1], orvix::UserData::Stat(name).type());
  if (!value) return Answer::Fail("the stat " + name + " cannot hold " + arguments[1]);
  if (!orvix::UserData::SetStat(name, *value)) return Answer::Fail("no stat " + name);
  orvix::LocalData::Save(*orvix::UserData::Ins());
  RunFrames(1);
  Answer answer;
  answer.members["value"] = NumberOf(orvix::UserData::Stat(name));
  return answer;
}

Answer Driver::Currency(const Arguments& arguments) {
  std::optional<double> amount = arguments.size() == 2 ? AmountOf(arguments[1]) : std::nullopt;
  if (!amount) return Answer::Fail("usage: currency NAME VALUE");
  std::shared_ptr<orvix::Currency> currency = orvix::UserCurrency::Get(arguments[0]);
  if (!currency) return Answer::Fail("no currency " + arguments[0]);
  currency->SetValue(*amount);
  orvix::LocalData::Save(*orvix::UserCurrency::Ins());
  RunFrames(1);
  Answer answer;
  answer.members["value"] = currency->Value();
  return answer;
}

}  // namespace driver
