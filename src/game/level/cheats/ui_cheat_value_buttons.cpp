/*
 * Turns a click on a developer button into a change of a currency or a user stat. The base class
 * reads the number and subscribes the click to the virtual SetValue, so the subclass decides what
 * the number is applied to. Subclasses call ReadValue first, use cheatValue only when it returned
 * true, and hand it to their own Apply, where isOverride picks between replacing and adding. The
 * Ext variants run their parent's SetValue and then repeat the change on a list of dependents.
 */
#include "game/level/cheats/ui_cheat_value_buttons.h"

#include "framework/foundation/text/string_ext.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"
#include "game/level/cheats/cheat_actions.h"

namespace game {

void UICheatValueButton::Reflect(engine::TypeInfo<UICheatValueButton>& type) {
  type.Base<engine::Component>()
      .Field("value", &UICheatValueButton::value)
      .Field("isOverride", &UICheatValueButton::isOverride)
      .Field("inputField", &UICheatValueButton::inputField)
      .Field("nameText", &UICheatValueButton::nameText)
      .Field("button", &UICheatValueButton::button)
      .Field("cheatValue", &UICheatValueButton::cheatValue)
      .Method("SetValue", &UICheatValueButton::SetValue);
}

void UICheatValueButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
  if (nameText) {
    // TargetName is virtual, so the label ends with the name that the subclass looks up.
    nameText->SetText(orvix::StringExt::ToLocalized(isOverride ? "TXT_CHEAT_SET" : "TXT_CHEAT_ADD", false) + " - " +
                      TargetName());
  }
}

void UICheatValueButton::Start() {
  if (button) button->onClick.Add([this] { SetValue(); }, this);
}

bool UICheatValueButton::ReadValue() {
  std::string typed = inputField ? orvix::StringExt::RemoveSpace(inputField->GetText()) : std::string();
  if (typed.empty()) {
    // An empty or absent field falls back to value, so a button works without any field.
    cheatValue = value;
    return true;
  }
  std::optional<int> number = cheats::ParseWholeNumber(typed);
  // cheatValue keeps its earlier number here, so callers must test the result before using it.
  if (!number) return false;
  cheatValue = *number;
  return true;
}

void UICheatCurrencyButton::Reflect(engine::TypeInfo<UICheatCurrencyButton>& type) {
  type.Base<UICheatValueButton>().Field("currencyId", &UICheatCurrencyButton::currencyId);
}

void UICheatCurrencyButton::SetValue() {
  // The number is read first, so cheatValue is updated even when an id below 1 leaves nothing to
  // change.
  if (ReadValue() && currencyId >= 1) Apply(currencyId, cheatValue);
}

void UICheatCurrencyButton::Apply(int id, int amount) const {
  std::shared_ptr<orvix::Currency> currency = orvix::UserCurrency::Get(id);
  if (!currency) return;
  if (isOverride) {
    currency->SetValue(amount);
  } else {
    currency->AddValue(amount, true, orvix::UnitApplyType::Single);
  }
}

std::string UICheatCurrencyButton::TargetName() const {
  std::shared_ptr<orvix::Currency> currency = orvix::UserCurrency::Get(currencyId);
  // A currency that is not found is labelled with its number, so the button can still be told
  // apart.
  return currency ? currency->Name() : std::to_string(currencyId);
}

void UICheatCurrencyButtonExt::Reflect(engine::TypeInfo<UICheatCurrencyButtonExt>& type) {
  type.Base<UICheatCurrencyButton>()
      .Field("userCurrencyDepends", &UICheatCurrencyButtonExt::userCurrencyDepends)
      .Field("differenceValue", &UICheatCurrencyButtonExt::differenceValue);
}

void UICheatCurrencyButtonExt::SetValue() {
  UICheatCurrencyButton::SetValue();
  // The parent does not report a failed read, so the field is read again before the dependents are
  // touched. Typing 10 with differenceValue 5 applies 10 to the main currency and 15 to each
  // dependent, set or added according to isOverride.
  if (!ReadValue()) return;
  for (const orvix::CurrencyId& id : userCurrencyDepends) Apply(id, cheatValue + differenceValue);
}

void UICheatPropertyButton::Reflect(engine::TypeInfo<UICheatPropertyButton>& type) {
  type.Base<UICheatValueButton>().Field("userStatId", &UICheatPropertyButton::userStatId);
}

void UICheatPropertyButton::SetValue() {
  if (ReadValue() && userStatId > 0) Apply(userStatId, cheatValue);
}

void UICheatPropertyButton::Apply(int id, int amount) const {
  if (isOverride) {
    orvix::UserData::SetStat(id, amount);
  } else {
    orvix::UserData::AddStat(id, amount);
  }
}

std::string UICheatPropertyButton::TargetName() const { return orvix::UserData::GetStatName(userStatId); }

void UICheatPropertyButtonExt::Reflect(engine::TypeInfo<UICheatPropertyButtonExt>& type) {
  type.Base<UICheatPropertyButton>()
      .Field("userStatDepends", &UICheatPropertyButtonExt::userStatDepends)
      .Field("differenceValue", &UICheatPropertyButtonExt::differenceValue);
}

void UICheatPropertyButtonExt::SetValue() {
  UICheatPropertyButton::SetValue();
  if (!ReadValue()) return;
  // With 3 typed and differenceValue -1, the main stat takes 3 and each listed stat takes 2.
  for (const orvix::UserStatId& id : userStatDepends) Apply(id, cheatValue + differenceValue);
}

}  // namespace game
