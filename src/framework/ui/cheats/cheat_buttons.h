#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// Developer buttons a designer may drop into a screen while building it. Every one hides its own object when it is
// made, and nothing shows it again: they never reach the player, nor the game's developer panel.
class CheatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatButton>& type);

  void OnCreate() override;
};

class CheatActionButton : public CheatButton {
 public:
  static void Reflect(engine::TypeInfo<CheatActionButton>& type);

  ActionId actionId;
  std::int32_t time = 1;
};

class CheatBattleButton : public CheatButton {
 public:
  static void Reflect(engine::TypeInfo<CheatBattleButton>& type);

  std::int32_t value = 20;
};

// The choices of a drop-down list and the one chosen.
class UIOptionList : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIOptionList>& type);

  std::vector<std::string> options;
  int value = 0;
};

// Replays the tutorial chosen in its list.
class CheatTutorial : public CheatButton {
 public:
  static void Reflect(engine::TypeInfo<CheatTutorial>& type);

  void OnCreate() override;
  void OnEnable() override;

  void OnReplayClick();

  engine::Handle<engine::Button> replayButton;
  engine::Handle<UIOptionList> dropdown;
};

// Gives a currency named by the designer.
class CheatCurrencyBtn : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatCurrencyBtn>& type);

  void OnCreate() override;

  void CheatMoney();

  std::string currencyName;
  std::int32_t value = 100000;

 private:
  engine::Handle<engine::Button> button_;
};

class CheatUserStatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatUserStatButton>& type);

  void OnCreate() override;

  UserStatId id;
  std::int32_t value = 0;

 private:
  engine::Handle<engine::Button> button_;
};

}  // namespace orvix
