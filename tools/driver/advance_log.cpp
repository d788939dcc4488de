/*
 * Keeps the books of an advance by comparing snapshots of the holdings. Each look takes a new
 * snapshot, books its difference from the last one to whatever was on top at the previous look,
 * and only then updates the popup visits and the top index. Visits go into the current level's
 * list, or into a separate list before the first level, and the top index counts within that list.
 * At the end the levels, their popups and the overall change become one report value.
 */
#include "advance_log.h"

#include <cmath>

#include "framework/player/currency/currency.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"
#include "game/state/user_property.h"

namespace driver {
namespace {

// Counted values drift by float rounding in the protected store; a change is whole or a clear fraction.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// A name new in `after` counts from 0; one found only in `before` is not reported. Changes that
// round to 0 at three decimals are left out, so float drift books nothing.
Holdings Difference(const Holdings& after, const Holdings& before) {
  Holdings change;
  for (const auto& [name, value] : after) {
    auto old = before.find(name);
    double delta = Rounded(value - (old == before.end() ? 0 : old->second));
    if (delta != 0) change[name] = delta;
  }
  return change;
}

// Entries that cancel out vanish: +50 and later -50 on one name leave no entry.
void AddTo(Holdings& sum, const Holdings& change) {
  for (const auto& [name, value] : change) sum[name] = Rounded(sum[name] + value);
  std::erase_if(sum, [](const auto& entry) { return entry.second == 0; });
}

engine::Value ValueOf(const Holdings& holdings) {
  engine::Value value = engine::Value::MakeObject();
  for (const auto& [name, amount] : holdings) value[name] = amount;
  return value;
}

engine::Value ValueOf(const PopupVisit& visit) {
  engine::Value value = engine::Value::MakeObject();
  value["name"] = visit.name;
  engine::Value buttons = engine::Value::MakeArray();
  for (const std::string& button : visit.buttons) buttons.Append(button);
  value["buttons"] = std::move(buttons);
  engine::Value shows = engine::Value::MakeObject();
  for (const auto& [path, text] : visit.shows) shows[path] = text;
  value["shows"] = std::move(shows);
  engine::Value icons = engine::Value::MakeObject();
  for (const auto& [path, sprite] : visit.icons) icons[path] = sprite;
  value["icons"] = std::move(icons);
  value["granted"] = ValueOf(visit.granted);
  return value;
}

engine::Value ValueOf(const std::vector<PopupVisit>& visits) {
  engine::Value list = engine::Value::MakeArray();
  for (const PopupVisit& visit : visits) list.Append(ValueOf(visit));
  return list;
}

}  // namespace

// Pending gains get keys of their own, so a stat that falls from 50 to 0 shows as -50 under
// "pending Coin", apart from the currency itself.
Holdings CurrentHoldings() {
  Holdings holdings;
  for (const std::shared_ptr<orvix::Currency>& currency : orvix::UserCurrency::Currencies()) {
    if (currency) holdings[currency->Name()] = Rounded(currency->Value());
  }
  holdings["Level"] = game::UserProperty::Level().AsInt();
  // Gains of a win wait in these stats until the next level starts or home shows them flying in.
  static constexpr std::pair<const char*, int> kPending[] = {
      {"Coin", game::UserProperty::kUserCoin},         {"Decor", game::UserProperty::kUserDecor},
      {"Hint", game::UserProperty::kUserHint},         {"Freeze", game::UserProperty::kUserFreezy},
      {"ThrowOut", game::UserProperty::kUserThrowOut}, {"Shuffle", game::UserProperty::kUserShuffle}};
  for (const auto& [name, stat] : kPending) {
    holdings[std::string("pending ") + name] = orvix::UserData::Stat(stat).AsDouble();
  }
  return holdings;
}

// first_ copies last_, which works because last_ is declared before it in the class; keep that
// order.
AdvanceLog::AdvanceLog() : last_(CurrentHoldings()), first_(last_) {}

void AdvanceLog::StartLevel(int level) {
  // Closes the old level's books before the new one is added: the change since the last look still
  // goes to the old top popup or level, and the popups still open there are marked as gone.
  Observe({});
  // The vector may move its elements here, so a pointer got earlier from CurrentLevel() must not
  // be used afterwards.
  levels_.push_back({.level = level});
  top_ = -1;
}

void AdvanceLog::Observe(const std::vector<PopupSight>& popups) {
  Holdings now = CurrentHoldings();
  // Must come before top_ is reset, as the change happened under the previous top popup. If a tap
  // on it adds 50 coins and it is gone by this look, the 50 are still booked to it.
  Book(Difference(now, last_));
  last_ = std::move(now);
  std::vector<PopupVisit>& visits = Popups();
  top_ = -1;
  for (PopupVisit& visit : visits) {
    // A visit once closed stays closed, even if its key turns up again; that showing then gets a
    // visit of its own.
    visit.showing =
        std::ranges::any_of(popups, [&](const PopupSight& sight) { return sight.key == visit.key; }) && visit.showing;
  }
  for (const PopupSight& sight : popups) {
    auto open = std::ranges::find_if(visits, [&](const PopupVisit& v) { return v.showing && v.key == sight.key; });
    if (open == visits.end()) {
      visits.push_back({.key = sight.key, .name = sight.name});
      // Adding to the vector invalidates its iterators, so the new entry is looked up again.
      open = visits.end() - 1;
    }
    // A later text replaces the earlier one at the same path, while texts no longer shown are
    // kept.
    for (const auto& [path, text] : sight.texts) open->shows[path] = text;
    for (const auto& [path, sprite] : sight.icons) open->icons[path] = sprite;
    ++open->looks;
    // Each sight overwrites this, so the last in the list ends up on top. An index stays valid
    // when the vector grows, where an iterator would not.
    top_ = static_cast<int>(open - visits.begin());
  }
}

void AdvanceLog::Tapped(const std::string& button) {
  std::vector<PopupVisit>& visits = Popups();
  if (top_ >= 0 && top_ < static_cast<int>(visits.size()))
    visits[static_cast<std::size_t>(top_)].buttons.push_back(button);
}

int AdvanceLog::TopLooks() {
  std::vector<PopupVisit>& visits = Popups();
  return top_ >= 0 && top_ < static_cast<int>(visits.size()) ? visits[static_cast<std::size_t>(top_)].looks : 0;
}

// A change goes to the popup that was on top when it happened, else to the level in play.
void AdvanceLog::Book(const Holdings& change) {
  if (change.empty()) return;
  std::vector<PopupVisit>& visits = Popups();
  if (top_ >= 0 && top_ < static_cast<int>(visits.size())) {
    AddTo(visits[static_cast<std::size_t>(top_)].granted, change);
  } else if (LevelVisit* level = CurrentLevel()) {
    AddTo(level->changed, change);
  } else {
    // Reached only while no popup was on top and no level has been started.
    AddTo(unbooked_, change);
  }
}

int AdvanceLog::Wins() const {
  return static_cast<int>(std::ranges::count_if(levels_, [](const LevelVisit& level) { return level.won; }));
}

engine::Value AdvanceLog::ToValue() const {
  engine::Value value = engine::Value::MakeObject();
  value["before"] = ValueOf(before_);
  value["unbooked"] = ValueOf(unbooked_);
  engine::Value levels = engine::Value::MakeArray();
  for (const LevelVisit& visit : levels_) {
    engine::Value level = engine::Value::MakeObject();
    level["level"] = visit.level;
    level["won"] = visit.won;
    level["losses"] = visit.losses;
    level["lessonTaps"] = visit.lessonTaps;
    level["seconds"] = visit.seconds;
    level["changed"] = ValueOf(visit.changed);
    level["popups"] = ValueOf(visit.popups);
    levels.Append(std::move(level));
  }
  value["levels"] = std::move(levels);
  // Taken from the first and last snapshots rather than summed from the entries, so it reaches
  // only as far as the last Observe.
  value["change"] = ValueOf(Difference(last_, first_));
  value["holdings"] = ValueOf(last_);
  value["lifeWaits"] = lifeWaits;
  return value;
}

}  // namespace driver
