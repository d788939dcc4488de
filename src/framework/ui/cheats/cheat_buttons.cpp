/*
 * Hides developer buttons as they are created and holds what two of them do on a click: one resets
 * the progress of a tutorial picked from a list, the other adds to a currency. The tutorial list
 * is filled whenever CheatTutorial is enabled, and the chosen position is later used as an index
 * into the asset's tutorials, so both must keep the same order.
 */
#include "framework/ui/cheats/cheat_buttons.h"

#include "framework/player/currency/user_currency.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_records.h"

namespace orvix {

void CheatButton::Reflect(engine::TypeInfo<CheatButton>& type) { type.Base<engine::Component>(); }

void CheatButton::OnCreate() { Owner().SetActive(false); }

void CheatActionButton::Reflect(engine::TypeInfo<CheatActionButton>& type) {
  type.Base<CheatButton>().Field("actionId", &CheatActionButton::actionId).Field("time", &CheatActionButton::time);
}

void CheatBattleButton::Reflect(engine::TypeInfo<CheatBattleButton>& type) {
  type.Base<CheatButton>().Field("value", &CheatBattleButton::value);
}

void UIOptionList::Reflect(engine::TypeInfo<UIOptionList>& type) {
  type.Base<engine::Component>().Field("options", &UIOptionList::options).Field("value", &UIOptionList::value);
}

void CheatTutorial::Reflect(engine::TypeInfo<CheatTutorial>& type) {
  type.Base<CheatButton>()
      .Field("replayButton", &CheatTutorial::replayButton)
      .Field("dropdown", &CheatTutorial::dropdown)
      .Method("OnReplayClick", &CheatTutorial::OnReplayClick);
}

void CheatTutorial::OnCreate() {
  // The base call is what hides the object; without it this button would stay visible.
  CheatButton::OnCreate();
  if (replayButton) replayButton->onClick.Add([this] { OnReplayClick(); }, this);
}

void CheatTutorial::OnEnable() {
  const TutorialAsset* asset = TutorialAsset::Ins();
  if (!dropdown || !asset) return;
  dropdown->options.clear();
  // A null entry still gets an empty label so that positions match: with a tutorial, a null and
  // another tutorial, the list has three options and value 2 means the last one.
  for (const auto& tutorial : asset->tutorials) dropdown->options.push_back(tutorial ? tutorial->name : "");
}

void CheatTutorial::OnReplayClick() {
  const TutorialAsset* asset = TutorialAsset::Ins();
  std::shared_ptr<UserTutorial> progress = UserTutorial::Ins();
  if (!dropdown || !asset || !progress) return;
  const int index = dropdown->value;
  // The value is a plain int that the list does not clamp, so it is checked against the asset as
  // it is now: with three tutorials 0 to 2 pass, unless the entry is null.
  if (index < 0 || index >= static_cast<int>(asset->tutorials.size()) || !asset->tutorials[index]) return;
  progress->ResetTutorial(asset->tutorials[index]->id);
}

void CheatCurrencyBtn::Reflect(engine::TypeInfo<CheatCurrencyBtn>& type) {
  type.Base<engine::Component>()
      .Field("currencyName", &CheatCurrencyBtn::currencyName)
      .Field("value", &CheatCurrencyBtn::value)
      .Method("CheatMoney", &CheatCurrencyBtn::CheatMoney);
}

void CheatCurrencyBtn::OnCreate() {
  // This class does not derive from CheatButton, so it has to hide its object itself.
  Owner().SetActive(false);
  button_ = GetComponent<engine::Button>();
  if (button_) button_->onClick.Add([this] { CheatMoney(); }, this);
}

void CheatCurrencyBtn::CheatMoney() {
  // When the name yields no currency, the click does nothing.
  if (std::shared_ptr<Currency> currency = UserCurrency::Get(currencyName)) {
    currency->AddValue(value, true, UnitApplyType::Single);
  }
}

void CheatUserStatButton::Reflect(engine::TypeInfo<CheatUserStatButton>& type) {
  type.Base<engine::Component>().Field("id", &CheatUserStatButton::id).Field("value", &CheatUserStatButton::value);
}

void CheatUserStatButton::OnCreate() {
  Owner().SetActive(false);
  button_ = GetComponent<engine::Button>();
}

}  // namespace orvix
