#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace game {

// A developer button that sets or adds a number: the one typed in its field, or its own value. Its label says
// "Set - " or "Add - " and what it changes.
class UICheatValueButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICheatValueButton>& type);

  void OnCreate() override;
  void Start() override;

  virtual void SetValue() = 0;

  int value = 0;
  // Set instead of add.
  bool isOverride = false;
  engine::Handle<engine::TextField> inputField;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Button> button;
  // The last value applied.
  int cheatValue = 0;

 protected:
  // The typed number, else value; false when the field holds something else than a whole number.
  bool ReadValue();
  virtual std::string TargetName() const = 0;
};

// Sets or adds to one currency.
class UICheatCurrencyButton : public UICheatValueButton {
 public:
  static void Reflect(engine::TypeInfo<UICheatCurrencyButton>& type);

  void SetValue() override;

  orvix::CurrencyId currencyId;

 protected:
  void Apply(int id, int amount) const;
  std::string TargetName() const override;
};

// Also changes the currencies that go with it, by the same number and a difference.
class UICheatCurrencyButtonExt : public UICheatCurrencyButton {
 public:
  static void Reflect(engine::TypeInfo<UICheatCurrencyButtonExt>& type);

  void SetValue() override;

  std::vector<orvix::CurrencyId> userCurrencyDepends;
  int differenceValue = 0;
};

// Sets or adds to one user stat.
class UICheatPropertyButton : public UICheatValueButton {
 public:
  static void Reflect(engine::TypeInfo<UICheatPropertyButton>& type);

  void SetValue() override;

  orvix::UserStatId userStatId;

 protected:
  void Apply(int id, int amount) const;
  std::string TargetName() const override;
};

// Also changes the stats that go with it, by the same number and a difference.
class UICheatPropertyButtonExt : public UICheatPropertyButton {
 public:
  static void Reflect(engine::TypeInfo<UICheatPropertyButtonExt>& type);

  void SetValue() override;

  std::vector<orvix::UserStatId> userStatDepends;
  int differenceValue = 0;
};

}  // namespace game
