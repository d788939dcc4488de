/*
 * Builds cheat buttons on bare objects and checks that they hide themselves and that two of them
 * change player data just for a valid target. Make creates the object with its parts, and the
 * tests then set public fields and click or call the button. Results are read from the currency
 * and tutorial data, which a wrong name or index must leave as it was.
 */
#include "framework/ui/cheats/cheat_buttons.h"

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/player_fixture.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"

namespace orvix {
namespace {

class CheatButtonsTest : public player_test::PlayerTest {
 protected:
  // T is added last, so the rectangle and the button are already beside it. The objects all have
  // the same name, so keep the returned reference and do not search for one.
  template <typename T>
  T& Make() {
    engine::SceneObject& object = engine::World::Get().CreateObject("Cheat");
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Button>();
    return object.AddComponent<T>();
  }
};

// Even a profile with cheats keeps them away from the screen.
TEST_F(CheatButtonsTest, EveryOneHidesItselfWhenMade) {
  auto developer = std::make_shared<ProfileConfig>("Developer");
  developer->cheatEnabled = true;
  GlobalConfig::Ins()->SetSelectedProfile(developer);
  const std::vector<engine::Component*> made = {&Make<CheatButton>(),       &Make<CheatActionButton>(),
                                                &Make<CheatBattleButton>(), &Make<CheatTutorial>(),
                                                &Make<CheatCurrencyBtn>(),  &Make<CheatUserStatButton>()};
  Frame();
  // A failure prints the position in the list: 3, for example, is CheatTutorial.
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_FALSE(made[i]->Owner().ActiveSelf()) << i;
}

TEST_F(CheatButtonsTest, TheCurrencyButtonAddsToTheNamedCurrencyOnly) {
  CheatCurrencyBtn& button = Make<CheatCurrencyBtn>();
  button.value = 250;
  std::shared_ptr<Currency> coin = UserCurrency::Get("Coin");
  ASSERT_NE(coin, nullptr);
  const double before = coin->Value();
  button.currencyName = "Coin";
  // Raises the click event itself, so no pointer or visible button is needed.
  button.Owner().GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(coin->Value(), before + 250);
  button.currencyName = "Nothing";
  button.CheatMoney();
  EXPECT_EQ(coin->Value(), before + 250);
}

TEST_F(CheatButtonsTest, TheTutorialButtonReplaysTheChosenTutorialOnly) {
  CheatTutorial& button = Make<CheatTutorial>();
  engine::SceneObject& list = engine::World::Get().CreateObject("List");
  button.dropdown = engine::Handle<UIOptionList>(list.AddComponent<UIOptionList>());
  // Called by hand because the component was added before its list was assigned, and this call
  // fills the options.
  button.OnEnable();
  ASSERT_EQ(button.dropdown->options, std::vector<std::string>{"Gallery tour"});
  std::shared_ptr<UserTutorial> tutorials = UserTutorial::Ins();
  tutorials->OnTutorialEnd(8001);
  // The list has one option, so 0 is its last valid index and 1 is just past the end.
  button.dropdown->value = 1;
  button.OnReplayClick();
  EXPECT_TRUE(tutorials->IsTutorialPlayed(8001)) << "outside the list";
  button.dropdown->value = 0;
  button.OnReplayClick();
  // A replay clears the played mark set above.
  EXPECT_FALSE(tutorials->IsTutorialPlayed(8001));
}

}  // namespace
}  // namespace orvix
