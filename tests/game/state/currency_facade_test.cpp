/*
 * Exercises the static currency facades against the player's stored currencies: clamping,
 * analytics, saving, and lookup by name. Restarting the game separates what was saved from what
 * lived in memory.
 */
#include "game/state/currency_facade.h"

#include <gtest/gtest.h>

#include "framework/data/save/local_data.h"
#include "framework/player/currency/user_currency.h"
#include "game/state/state_fixture.h"
#include "logged_errors.h"

namespace game {
namespace {

class CurrencyFacadeTest : public state_test::StateTest {
 protected:
  // Called first in a test, before a currency is read, so that the facades meet these definitions
  // and not the shipped ones.
  void UseSmallCurrencies() {
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"currencies": [
        {"id": 1001, "name": "Coin", "initialValue": 30},
        {"id": 1002, "name": "Life", "initialValue": 5, "maxValue": 5}]})");
  }
};

TEST_F(CurrencyFacadeTest, ASpendIsClampedAndReportedAndSavesOnlyWhenAsked) {
  UseSmallCurrencies();
  Coin::Value();
  orvix::UserCurrency::Ins()->Save();

  // Taking 50 from 30 stops at 0, and the event carries the -30 really spent. The false leaves the
  // spend unsaved, so the restart brings 30 back.
  Coin::AddValue(-50, false);

  EXPECT_EQ(Coin::Value(), 0);
  auto spends = Sent("spend_virtual_currency");
  ASSERT_EQ(spends.size(), 1u);
  EXPECT_EQ(IntOf(*spends[0], "value"), -30);
  RestartGame();
  EXPECT_EQ(Coin::Value(), 30);

  Coin::AddValue(-10, true);
  RestartGame();
  EXPECT_EQ(Coin::Value(), 20);
}

TEST_F(CurrencyFacadeTest, ASetIsClampedToTheMaximumAndReportsNothing) {
  UseSmallCurrencies();
  Life::SetValue(1000);
  EXPECT_EQ(Life::Value(), 5);
  EXPECT_TRUE(Sent("earn_virtual_currency").empty());
  EXPECT_EQ(Life::GetCurrency()->name, "Life");
}

TEST_F(CurrencyFacadeTest, TheCurrencyIsFoundOnceAndForgottenWhenItsPartIsDeleted) {
  // Holding this pointer keeps the old object alive, so its address cannot be reused and the
  // inequality below really means a new object.
  std::shared_ptr<orvix::Currency> first = Hint::GetCurrency();
  EXPECT_EQ(Hint::GetCurrency(), first);
  Hint::SetValue(7);

  orvix::LocalData::DeleteAll();
  std::shared_ptr<orvix::Currency> fresh = Hint::GetCurrency();

  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh, orvix::UserCurrency::Get("Hint"));
  EXPECT_EQ(Hint::Value(), 1);
}

TEST_F(CurrencyFacadeTest, ACurrencyTheDefinitionsLackIsADataErrorAndChangesNothing) {
  UseSmallCurrencies();
  testing_support::ExpectLoggedError("the currency definitions lack the game currency \"Magnet\"");
  Magnet::AddValue(5, true);
  EXPECT_EQ(Magnet::Value(), 0);
}

}  // namespace
}  // namespace game
