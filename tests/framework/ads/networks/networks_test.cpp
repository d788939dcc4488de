/*
 * Starts the ads system from small format lists and checks what comes out: when an app open unit
 * counts as available, what remains when a controller cannot be made, and how adapters without
 * creators answer. The fixture does the starting and the lookups, so the tests mostly change one
 * condition at a time and ask again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/ads/ads_fixture.h"
#include "framework/ads/networks/ads_factory.h"
#include "framework/ads/networks/ads_network.h"
#include "logged_errors.h"

namespace ads_test {
namespace {

using orvix::ads::AdsFactory;
using testing::HasSubstr;

class NetworksTest : public AdsTest {};

TEST_F(NetworksTest, AnAppOpenUnitIsAvailableOnceTheClockHasMovedPastItsCreationAndAnAdIsLoaded) {
  StartAds({Format("APP_OPEN", Display("ADMOB"))});
  auto& unit = UnitOf<orvix::ads::AppOpenAdsDisplayer>(AdsType::APP_OPEN);
  EXPECT_FALSE(unit.Available());
  UnitOf(AdsType::APP_OPEN).LoadAd();
  EXPECT_FALSE(unit.Available());
  // The loaded ad alone was not enough a line earlier; this small step of the calendar is the only
  // change before the unit turns available.
  engine::time::JumpCalendar(0.01);
  EXPECT_TRUE(unit.Available());
  unit.SetDisplayable(false);
  EXPECT_FALSE(unit.Available());
}

TEST_F(NetworksTest, AFormatWhoseControllerCannotBeMadeIsSkippedAndTheOthersAreBuilt) {
  // The two formats fail by different routes: BANNER ends in a logged warning, REWARDED in a
  // logged error. That error is announced before StartAds, so it is already expected when it is
  // raised.
  AdsFactory::SetControllerCreator(AdsType::BANNER, "");
  AdsFactory::SetControllerCreator(AdsType::REWARDED, "NotANetwork");
  testing_support::ExpectLoggedError("NotANetwork must be a sub class of AdsController");
  StartAds({Format("BANNER", Display("ADMOB")), Format("REWARDED", Display("ADMOB")),
            Format("INTERSTITIAL", Display("ADMOB"))});
  EXPECT_THAT(testing_support::LoggedWarnings(), testing::Contains(HasSubstr("Can not find creator of BANNER")));
  EXPECT_EQ(Ads::GetAdsController(AdsType::BANNER), nullptr);
  EXPECT_EQ(Ads::GetAdsController(AdsType::REWARDED), nullptr);
  ASSERT_NE(Ads::GetAdsController(AdsType::INTERSTITIAL), nullptr);
  EXPECT_EQ(Ads::GetAdsController(AdsType::INTERSTITIAL)->Displayers().size(), 1u);
}

TEST_F(NetworksTest, TheInertAdaptersServeNoFormat) {
  orvix::AdsNetworkConfig config;
  for (auto [id, message] :
       {std::pair{orvix::AdsNetworkID::STUB, "USE_STUB_ADS not defined. Can not find creators of "},
        std::pair{orvix::AdsNetworkID::FB_INSTANT, "USE_FB_INSTANT_ADS not defined. Can not find creators of "}}) {
    config.id = id;
    std::shared_ptr<AdsNetwork> network = AdsFactory::CreateAdsNetwork(config);
    network->Init();
    EXPECT_EQ(network->Id(), id);
    // Caught by hand because the text matters too: it must name the format, the message followed
    // by "NATIVE". ADD_FAILURE covers the path where nothing is thrown.
    try {
      network->RegisterDisplayer(AdsType::NATIVE, orvix::DisplayConfig{});
      ADD_FAILURE() << "a displayer was made";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), std::string(message) + "NATIVE");
    }
    EXPECT_TRUE(network->Displayers().empty());
  }
}

}  // namespace
}  // namespace ads_test
