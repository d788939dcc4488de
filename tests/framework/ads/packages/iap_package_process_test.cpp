/*
 * Takes packages through the process that grants them and checks what changes: coins, purchase
 * counts, the saved store, the granted event and the first purchase event. Packages come from the
 * fixture's asset and start from a balance of 200 coins. ConsumePackage works on a package the
 * store holds, while ConsumeProduct first has to find one from a product id and reports a failed
 * search through a callback.
 */
#include "framework/ads/packages/iap_package_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/packages/package_fixture.h"
#include "logged_errors.h"

namespace orvix {
namespace {

class IAPPackageProcessTest : public packages_test::PackageTest {};

TEST_F(IAPPackageProcessTest, TheFirstTakeOfAPackageInADoublingGroupGrantsTwiceItsRewardsAndOnlyOnce) {
  std::vector<std::string> granted;
  IAPPackageProcess::onPackageGranted().Add([&](const std::shared_ptr<InStorePackage>& package) {
    // The saved data is read inside the handler, so "Coins S saved 1" shows that the purchase was
    // already counted and stored when the event was raised.
    granted.push_back(package->Detail()->name + " saved " + engine::ToJson(Saved("UserStore")["totalBuy"]));
  });
  EXPECT_TRUE(IAPPackageProcess::ConsumePackage(Package(5101), ProductType::Consumable));
  EXPECT_EQ(Coins(), 200 + 1000);
  EXPECT_TRUE(IAPPackageProcess::ConsumePackage(Package(5101), ProductType::Consumable));
  EXPECT_EQ(Coins(), 200 + 1000 + 500) << "the doubling is the package's first take only";
  EXPECT_EQ(Package(5101)->PurchaseCount(), 2);

  // The first take is counted per package: another of the group doubles too; a
  // plain group never does.
  IAPPackageProcess::ConsumePackage(Package(5102), ProductType::NonConsumable);
  // Package 5102 holds 3000 coins and this is its own first take, so 6000 are added to 1700,
  // although 5101 of the same group has been doubled before.
  EXPECT_EQ(Coins(), 1700 + 6000);
  IAPPackageProcess::ConsumePackage(Package(5103), ProductType::Consumable);
  EXPECT_EQ(Coins(), 7700 + 100);

  EXPECT_EQ(UserStore::Ins()->TotalBuy(), 4);
  EXPECT_EQ(granted,
            (std::vector<std::string>{"Coins S saved 1", "Coins S saved 2", "Coins L saved 3", "Starter saved 4"}));
  // Taking 5102 as NonConsumable grants the same way; the difference checked here is the logged
  // line with its name and product id.
  std::vector<std::string> infos = testing_support::LoggedInfos();
  EXPECT_NE(std::find(infos.begin(), infos.end(), "NonConsumable Package: Coins L - p.large"), infos.end());
}

TEST_F(IAPPackageProcessTest, ASoldOutPackageGrantsNothing) {
  ASSERT_TRUE(IAPPackageProcess::ConsumePackage(Package(5102), ProductType::Consumable));
  EXPECT_EQ(Package(5102)->Quantity(), 0);
  // Read after the only piece was sold, so the refused take is compared with the balance that sale
  // left.
  double coins = Coins();
  int heard = 0;
  IAPPackageProcess::onPackageGranted().Add([&heard](const std::shared_ptr<InStorePackage>&) { ++heard; });
  EXPECT_FALSE(IAPPackageProcess::ConsumePackage(Package(5102), ProductType::Consumable));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Package(5102)->PurchaseCount(), 1);
  EXPECT_EQ(UserStore::Ins()->TotalBuy(), 1);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(IAPPackageProcess::ConsumePackage(nullptr, ProductType::Consumable));
}

TEST_F(IAPPackageProcessTest, TheVeryFirstPackageEvenAFreeOneSendsTheFirstPurchaseEventOnce) {
  IAPPackageProcess::ConsumePackage(Package(5104), ProductType::Consumable);
  EXPECT_EQ(Coins(), 225);
  EXPECT_EQ(Events("in_app_purchase_1"), 1);
  // This is the first take of 5101 but the second package overall, so the event count stays at 1.
  IAPPackageProcess::ConsumePackage(Package(5101), ProductType::Consumable);
  EXPECT_EQ(Events("in_app_purchase_1"), 1);
}

TEST_F(IAPPackageProcessTest, AProductIdResolvesToItsPackageOrReportsWhyNot) {
  std::vector<std::string> failures;
  auto onFailed = [&failures](PurchaseFailureReason reason, const std::string& message) {
    EXPECT_EQ(reason, PurchaseFailureReason::ProductUnavailable);
    failures.push_back(message);
  };
  // The two ids fail at different steps: "p.unknown" is in no package of the asset, while
  // "p.later" is there but belongs to a group the player does not have.
  EXPECT_FALSE(IAPPackageProcess::ConsumeProduct("p.unknown", ProductType::Consumable, nullptr, onFailed));
  EXPECT_FALSE(IAPPackageProcess::ConsumeProduct("p.later", ProductType::Consumable, nullptr, onFailed));
  EXPECT_EQ(failures, (std::vector<std::string>{"Can not find package with product id p.unknown in IAPPackageAsset",
                                                "Can not find In Store Package with product id p.later in User "
                                                "Store"}));

  EXPECT_TRUE(IAPPackageProcess::ConsumeProduct("p.starter.sale", ProductType::Consumable, nullptr, onFailed));
  EXPECT_EQ(Package(5103)->PurchaseCount(), 1) << "a promotion's product names its package";
  // A given package is looked up by its current product, whatever id comes with
  // it.
  EXPECT_TRUE(IAPPackageProcess::ConsumeProduct("ignored", ProductType::Consumable, Package(5101), onFailed));
  // The starter adds its plain 100, and 5101 adds 1000 because its first take is doubled.
  EXPECT_EQ(Coins(), 200 + 100 + 1000);
  EXPECT_EQ(failures.size(), 2u);
}

}  // namespace
}  // namespace orvix
