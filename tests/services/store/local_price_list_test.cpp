/*
 * Checks a price list read from a content file: it becomes ready some frames after it is made,
 * raises onReady once, and then gives prices by product id. A missing or broken file still ends in
 * ready, only without prices.
 */
#include "services/store/local_price_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "logged_errors.h"
#include "scene_fixture.h"

namespace services {
namespace {

class LocalPriceListTest : public testing_support::SceneTest {};

TEST_F(LocalPriceListTest, PricesComeLaterAndOnceWithTheirOwnTexts) {
  WriteContent("prices.json", R"({"p.small": "$0.99", "p.odd": 3})");
  LocalPriceList prices("prices.json");
  int ready = 0;
  prices.onReady.Add([&ready] { ++ready; });
  EXPECT_FALSE(prices.IsReady());
  EXPECT_FALSE(prices.Price("p.small"));
  Frame();
  EXPECT_FALSE(prices.IsReady()) << "a store never answers inside the frame it is asked in";
  Frame(2);
  ASSERT_TRUE(prices.IsReady());
  EXPECT_EQ(prices.Price("p.small"), "$0.99");
  EXPECT_FALSE(prices.Price("p.odd")) << "only a text is a price";
  EXPECT_FALSE(prices.Price("p.missing"));
  // More frames run after the list is ready, to show that onReady is not raised again.
  Frame(3);
  EXPECT_EQ(ready, 1);
}

TEST_F(LocalPriceListTest, AMissingOrBrokenListIsReadyWithNoPrices) {
  WriteContent("broken.json", "{");
  for (const char* path : {"absent.json", "broken.json"}) {
    LocalPriceList prices(path);
    Frame(3);
    EXPECT_TRUE(prices.IsReady());
    EXPECT_FALSE(prices.Price("p.small"));
  }
  // One warning for each bad file, two in all.
  EXPECT_EQ(testing_support::LoggedWarnings().size(), 2u);
}

TEST_F(LocalPriceListTest, AListGoneBeforeItsAnswerIsLeftAlone) {
  WriteContent("prices.json", R"({"p.small": "$0.99"})");
  {
    // Destroyed before a frame has run, with its answer still due. The frames that follow must not
    // touch the dead list.
    LocalPriceList prices("prices.json");
  }
  Frame(3);
  // The list is handed over to SetPriceList, and Prices() reaches it from then on.
  SetPriceList(std::make_unique<LocalPriceList>("prices.json"));
  Frame(3);
  EXPECT_EQ(Prices().Price("p.small"), "$0.99");
}

}  // namespace
}  // namespace services
